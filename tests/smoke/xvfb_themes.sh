#!/usr/bin/env bash
# The windows under a desktop theme, in a real X server: the program starts
# with the theme's platform plugin, a whole tournament is played, and a picture
# of the main window and of the About window shows whether their texts read
# against what lies behind them, measured from the pixels: the heading,
# "Teams:", "UserID:", the bowl captions and the teams on their white frames,
# the About labels at 4.5:1 or more, the links at 3.5:1 or more and the
# contact link in its own blue, the locked popups' picks and the disabled Play
# buttons at 4.5:1 or more while still lighter than an enabled popup's text;
# each game's winner on the winner colour and its loser white; the window's
# light face.
#
# Under qt6ct the same is checked again after each change that qt6ct's Apply
# makes while the program runs (it writes its file anew, and the program
# rereads it): qt6ct-dark starts under the darker scheme and applies it again,
# then the default, then the default with a font; qt6ct-default starts under
# the default, applies the darker scheme, then another style, which must reach
# the program.
#
#   bash tests/smoke/xvfb_themes.sh PROGRAM THEME [SCREENSHOT.png]
#
# THEME: light (no platform theme), gtk-dark (the GTK platform theme with the
# dark Adwaita theme), qt6ct-dark or qt6ct-default (qt6ct's darker or default
# scheme, its configuration written into a scratch folder).
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=${1:?usage: xvfb_themes.sh PROGRAM THEME [SCREENSHOT.png]}
theme=${2:?usage: xvfb_themes.sh PROGRAM THEME [SCREENSHOT.png]}
program=$(realpath "$program")
shot=${3:-$(dirname "$program")/smoke_theme_$theme.png}
about_shot=${shot%.png}_about.png
if [[ ${XVFB_SMOKE_INSIDE:-} != 1 ]]; then
    scratch=$(mktemp -d)
    SCRATCH=$scratch EXTRA_CLEANUP=$scratch in_xvfb "$0" "$program" "$theme" "$shot"
fi

# Only the theme under test may choose the look.
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME
export XDG_CONFIG_HOME=$SCRATCH/config
mkdir -p "$XDG_CONFIG_HOME"
case $theme in
light) plugin= ;;
gtk-dark)
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
    plugin=libqgtk3.so
    ;;
qt6ct-*)
    export QT_QPA_PLATFORMTHEME=qt6ct
    # qt6ct says when it rereads its file.
    export QT_LOGGING_RULES=qt6ct.debug=true
    plugin=libqt6ct.so
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    ;;
*)
    echo "FAIL: no theme named $theme"
    exit 1
    ;;
esac

# qt6ct's file as its Apply button writes it: anew, beside the old one, then
# renamed over it, which is what a running program notices. Its settings are
# the arguments: the scheme (darker or default), the style, and a font or none.
qt6ct_conf=$XDG_CONFIG_HOME/qt6ct/qt6ct.conf
write_qt6ct() {
    local scheme=$1 style=$2 font=${3:-}
    {
        printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n'
        printf 'custom_palette=%s\nstyle=%s\n' "$([[ $scheme == darker ]] && echo true || echo false)" "$style"
        [[ -z $font ]] || printf '\n[Fonts]\ngeneral="%s"\n' "$font"
    } >"$qt6ct_conf.new"
    mv "$qt6ct_conf.new" "$qt6ct_conf"
}
case $theme in
qt6ct-dark) write_qt6ct darker Fusion ;;
qt6ct-default) write_qt6ct default Fusion ;;
esac

# The toolkit names each plugin it loads: a theme that silently failed to load
# would test nothing.
log=$SCRATCH/program.log
QT_DEBUG_PLUGINS=1 start_program "$program" 2>"$log"
if [[ -n $plugin ]] && ! grep -q "platformthemes/$plugin\" loaded library" "$log"; then
    echo "FAIL: the platform theme $plugin did not load (bash tools/deps.sh installs it)"
    exit 1
fi

await_menubar

left=23
for k in 1 2 3 4 5 6 7 8; do
    pick "$left" 47 80 20 "$k"
    left=$((left + 92))
done
click() { at "$@"; xdotool click 1; settle; }
click 759 44 58 20
click 758 88 58 20
for left in "${PAIRING_LEFTS[@]}"; do pick "$left" 193 80 20 1; done
for play in "${PLAY_BUTTONS[@]}"; do click $play 80 20; done

# name, left, top, width, height, least ratio: the box of a text in the
# content area. A popup's box is the face left of its arrow, inside its frame.
main_checks=(
    "heading 204 3 445 39 4.5"
    "Teams: 23 15 100 20 4.5"
    "UserID: 536 510 53 20 4.5"
    "contact-link 536 590 214 20 3.5"
    "locked-team-pick 26 50 50 14 4.5"
    "locked-strength-pick 32 90 50 14 4.5"
    "locked-pairing-pick 26 196 50 14 4.5"
)
# The seven bowl captions and the six team labels of the later games, on the
# frames' white fill; the text of the seven disabled Play buttons.
for box in "56 126" "240 126" "427 126" "611 126" "180 269" "553 269" "361 394"; do
    main_checks+=("caption $box 100 20 4.5")
done
for box in "146 291 83" "232 291 83" "509 289 83" "609 291 83" "320 419 77" "401 419 100"; do
    main_checks+=("team-label $box 20 4.5")
done
for play in "${PLAY_BUTTONS[@]}"; do
    read -r l t <<<"$play"
    main_checks+=("disabled-play $((l + 20)) $((t + 4)) 40 12 4.5")
done
# The empty combo box reaches into Label1's box: its part right of the box is measured.
about_checks=(
    "About-Label1 101 25 130 53 4.5"
    "About-Label2 11 116 188 35 4.5"
    "About-link 11 160 178 20 3.5"
)
# Prints a line per check and the faults; true when there are none.
measure() { # picture, offset of the content area, checks...
    local picture=$1 offset=$2 faults=0 name l t w h least result
    shift 2
    for check in "$@"; do
        read -r name l t w h least <<<"$check"
        result=$(contrast "$picture" "$l" $((t + offset)) "$w" "$h")
        if LC_ALL=C awk -v r="${result##* }" -v least="$least" 'BEGIN { exit !(r >= least) }'; then
            echo "  $name: $result"
        else
            echo "  FAIL: $name: $result, less than $least:1"
            faults=$((faults + 1))
        fi
    done
    ((faults == 0))
}

# Takes a picture of the main window and sets report; true when every text
# reads and every colour the game set shows.
main_window_reads() {
    local fine=0 locked enabled link face colours g
    # A font applied by the desktop changes the menu bar's height.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    menubar=$((HEIGHT - 650))
    import -window "$window" "$shot"
    report=$(measure "$shot" "$menubar" "${main_checks[@]}") || fine=1
    # A locked pick still looks disabled: it stands out less than the last
    # pairing popup's pick, which stays enabled.
    locked=$(contrast "$shot" 26 $((50 + menubar)) 50 14)
    enabled=$(contrast "$shot" 671 $((196 + menubar)) 50 14)
    report+=$'\n'"  enabled-pairing-popup: $enabled"
    if ! LC_ALL=C awk -v a="${enabled##* }" -v b="${locked##* }" 'BEGIN { exit !(a >= 2 * b) }'; then
        report+=$'\n'"  FAIL: a locked pick ($locked) does not look disabled beside an enabled popup ($enabled)"
        fine=1
    fi
    # The link's underline is drawn in its own colour, unblended.
    link=$(contrast "$shot" 536 $((590 + menubar)) 214 20)
    link=${link#* }
    if [[ ${link%% *} != "#6666FF" ]]; then
        report+=$'\n'"  FAIL: the contact link is drawn in ${link%% *}, not #6666FF"
        fine=1
    fi
    face=$(pixel "$shot" 5 $((300 + menubar)))
    if [[ $face != EFEFEF ]]; then
        report+=$'\n'"  FAIL: the window's face is #$face, not #EFEFEF"
        fine=1
    fi
    # One winner per game: one score field on the winner colour, the other white.
    for ((g = 0; g < 7; ++g)); do
        colours=$(score_colours "$shot" "$g")
        case "$colours" in
        "FF9833 FFFFFF " | "FFFFFF FF9833 ") ;;
        *)
            report+=$'\n'"  FAIL: game $((g + 1))'s score fields are ${colours% }"
            fine=1
            ;;
        esac
    done
    return "$fine"
}
# The same for the About window.
about_reads() {
    eval "$(xdotool getwindowgeometry --shell "$about")"
    import -window "$about" "$about_shot"
    report=$(measure "$about_shot" $((HEIGHT - 200)) "${about_checks[@]}")
}

# The pictures are taken again while the last paint may lag.
failed=0
await_true main_window_reads || failed=1
echo "main window under $theme ($shot):"
echo "$report"

# Rewrites qt6ct's file as its Apply does and waits until the program has
# reread it and handled what came before the next key: then the main window
# must read as before. Arguments: what write_qt6ct takes.
updates() { grep -c 'updating settings' "$log" || true; }
applied() { (($(updates) > $1)); }
apply_qt6ct() {
    local before
    before=$(updates)
    write_qt6ct "$@"
    if ! await_true applied "$before"; then
        echo "FAIL: the program did not reread qt6ct's file within 30 s"
        exit 1
    fi
    settle
    await_true main_window_reads || failed=1
    echo "main window after qt6ct applied $* while it ran:"
    echo "$report"
}
# A picture of an enabled popup, to tell the style it is drawn in.
popup_look() { convert "$shot" -crop "80x20+668+$((193 + menubar))" +repage "$1"; }
case $theme in
qt6ct-dark)
    apply_qt6ct darker Fusion
    apply_qt6ct default Fusion
    apply_qt6ct default Fusion "DejaVu Serif,14,-1,5,50,0,0,0,0,0"
    ;;
qt6ct-default)
    apply_qt6ct darker Fusion
    popup_look "$SCRATCH/fusion.png"
    apply_qt6ct darker Windows
    popup_look "$SCRATCH/windows.png"
    if [[ $(compare -metric AE "$SCRATCH/fusion.png" "$SCRATCH/windows.png" null: 2>&1 || true) == 0 ]]; then
        echo "FAIL: the style chosen in qt6ct did not reach the program"
        failed=1
    fi
    ;;
esac

xdotool key alt+f Down Return
if ! about=$(timeout 20 xdotool search --sync --onlyvisible --name '^About Vantoro$' | head -n 1) ||
    [[ -z $about ]]; then
    echo "FAIL: no About window within 20 s"
    exit 1
fi
await_true about_reads || failed=1
echo "About window under $theme ($about_shot):"
echo "$report"

quit_program
((failed == 0)) || exit 1
echo "PASS: the windows read under the $theme theme"
