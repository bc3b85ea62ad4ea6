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
# then the default, then the default with a font, which must show in the menu
# bar and leave the captions and score fields as they were; qt6ct-default
# starts under the default, applies the darker scheme, then another style,
# which must reach the program, then ticks the style sheet fusion-fixes.qss,
# takes it away, and ticks it with the darker scheme; qt6ct-sheet starts under
# the darker scheme with that sheet, applies the same again, and reads the
# lower items of the Edit menu. dpi changes the screen's Xft/DPI through
# XSETTINGS from 96 to 144 and back: at 144 the window is 1.5 times as large,
# with all of it inside, and back at 96 it reads exactly as before.
#
#   bash tests/smoke/xvfb_themes.sh PROGRAM THEME [SCREENSHOT.png]
#
# THEME: light (no platform theme), gtk-dark (the GTK platform theme with the
# dark Adwaita theme), qt6ct-dark, qt6ct-default or qt6ct-sheet (qt6ct's
# darker or default scheme, its configuration written into a scratch folder),
# dpi (a light desktop whose settings daemon, xsettingsd, tells the DPI).
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=${1:?usage: xvfb_themes.sh PROGRAM THEME [SCREENSHOT.png]}
theme=${2:?usage: xvfb_themes.sh PROGRAM THEME [SCREENSHOT.png]}
program=$(realpath "$program")
shot=${3:-$(dirname "$program")/smoke_theme_$theme.png}
about_shot=${shot%.png}_about.png
if [[ ${XVFB_SMOKE_INSIDE:-} != 1 ]]; then
    scratch=$(mktemp -d)
    # Room for the window at 1.5 times its size.
    [[ $theme == dpi ]] && export XVFB_SCREEN=1600x1200x24
    SCRATCH=$scratch EXTRA_CLEANUP=$scratch in_xvfb "$0" "$program" "$theme" "$shot"
fi

# Only the theme under test may choose the look.
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME
export XDG_CONFIG_HOME=$SCRATCH/config
mkdir -p "$XDG_CONFIG_HOME"
case $theme in
light | dpi) plugin= ;;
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
# the arguments: the scheme (darker or default), the style, a font or none,
# and one of qt6ct's own style sheets or none.
qt6ct_conf=$XDG_CONFIG_HOME/qt6ct/qt6ct.conf
write_qt6ct() {
    local scheme=$1 style=$2 font=${3:-} sheet=${4:-}
    {
        printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n'
        printf 'custom_palette=%s\nstyle=%s\n' "$([[ $scheme == darker ]] && echo true || echo false)" "$style"
        [[ -z $font ]] || printf '\n[Fonts]\ngeneral="%s"\n' "$font"
        [[ -z $sheet ]] || printf '\n[Interface]\nstylesheets=/usr/share/qt6ct/qss/%s.qss\n' "$sheet"
    } >"$qt6ct_conf.new"
    mv "$qt6ct_conf.new" "$qt6ct_conf"
}
case $theme in
qt6ct-dark) write_qt6ct darker Fusion ;;
qt6ct-default) write_qt6ct default Fusion ;;
qt6ct-sheet) write_qt6ct darker Fusion "" fusion-fixes ;;
esac

# The screen's DPI as a desktop's settings daemon tells it (1024ths of a dot
# per inch), and as it tells a change: the file rewritten, then SIGHUP.
if [[ $theme == dpi ]]; then
    command -v xsettingsd >/dev/null || { echo "FAIL: xsettingsd is missing (bash tools/deps.sh installs it)"; exit 1; }
    xsettings_conf=$SCRATCH/xsettingsd.conf
    echo "Xft/DPI $((96 * 1024))" >"$xsettings_conf"
    xsettingsd -c "$xsettings_conf" >"$SCRATCH/xsettingsd.log" 2>&1 &
    xsettingsd_pid=$!
    if ! await_true grep -q 'Took ownership' "$SCRATCH/xsettingsd.log"; then
        echo "FAIL: xsettingsd did not start:"
        cat "$SCRATCH/xsettingsd.log"
        exit 1
    fi
fi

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
        result=$(contrast "$picture" "$(z "$l")" $(($(z "$t") + offset)) "$(z "$w")" "$(z "$h")")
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
    menubar=$((HEIGHT - $(z 650)))
    import -window "$window" "$shot"
    report=$(measure "$shot" "$menubar" "${main_checks[@]}") || fine=1
    # A locked pick still looks disabled: it stands out less than the last
    # pairing popup's pick, which stays enabled.
    locked=$(contrast "$shot" "$(z 26)" $(($(z 50) + menubar)) "$(z 50)" "$(z 14)")
    enabled=$(contrast "$shot" "$(z 671)" $(($(z 196) + menubar)) "$(z 50)" "$(z 14)")
    report+=$'\n'"  enabled-pairing-popup: $enabled"
    if ! LC_ALL=C awk -v a="${enabled##* }" -v b="${locked##* }" 'BEGIN { exit !(a >= 2 * b) }'; then
        report+=$'\n'"  FAIL: a locked pick ($locked) does not look disabled beside an enabled popup ($enabled)"
        fine=1
    fi
    # The link's underline is drawn in its own colour, unblended.
    link=$(contrast "$shot" "$(z 536)" $(($(z 590) + menubar)) "$(z 214)" "$(z 20)")
    link=${link#* }
    if [[ ${link%% *} != "#6666FF" ]]; then
        report+=$'\n'"  FAIL: the contact link is drawn in ${link%% *}, not #6666FF"
        fine=1
    fi
    face=$(pixel "$shot" "$(z 5)" $(($(z 300) + menubar)))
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
# Pictures of what keeps the design's font: the Pasta Bowl's caption and its
# left score field.
design_texts() {
    convert "$shot" -crop "100x20+56+$((126 + menubar))" +repage "$1-caption.png"
    convert "$shot" -crop "41x22+29+$((159 + menubar))" +repage "$1-score.png"
}
same_pictures() { [[ $(compare -metric AE "$1" "$2" null: 2>&1 || true) == 0 ]]; }

# Opens the Edit menu and sets report; true when its lower items, below the
# row it opens on, read on a light face.
edit_menu_reads() {
    local menu face fine=0
    xdotool key alt+e
    await_windows 2
    menu=$(xdotool search --onlyvisible --pid "$pid" | grep -vx "$window" | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$menu")"
    import -window "$menu" "$SCRATCH/edit_menu.png"
    xdotool key Escape
    await_windows 1
    xdotool key Escape
    report=$(measure "$SCRATCH/edit_menu.png" 0 \
        "Edit-menu-lower-items 4 $((HEIGHT / 2)) $((WIDTH - 8)) $((HEIGHT / 2 - 4)) 4.5") || fine=1
    face=$(grep -o '#[0-9A-F]\{6\}' <<<"$report" | head -n 1)
    # A face of #C0C0C0 or lighter.
    if [[ ! ${face#\#} =~ ^[C-F].[C-F].[C-F].$ ]]; then
        report+=$'\n'"  FAIL: the Edit menu's face is $face, not light"
        fine=1
    fi
    return "$fine"
}

# Tells the program's screen another DPI, as a desktop's settings do, and
# waits until the window has taken its size at that scale.
set_dpi() {
    local dpi=$1
    echo "Xft/DPI $((dpi * 1024))" >"$xsettings_conf"
    kill -HUP "$xsettingsd_pid"
    zoom=$((dpi * 100 / 96))
    sized() {
        eval "$(xdotool getwindowgeometry --shell "$window")"
        ((WIDTH == $(z 850)))
    }
    if ! await_true sized; then
        echo "FAIL: at $dpi dpi the window is ${WIDTH}x$HEIGHT, not $(z 850) wide"
        exit 1
    fi
    settle
}

case $theme in
qt6ct-dark)
    apply_qt6ct darker Fusion
    apply_qt6ct default Fusion
    design_texts "$SCRATCH/system-font"
    bar=$menubar
    apply_qt6ct default Fusion "DejaVu Serif,14,-1,5,50,0,0,0,0,0"
    if ((menubar <= bar)); then
        echo "FAIL: the font applied in qt6ct did not reach the menu bar ($bar pixels high, then $menubar)"
        failed=1
    fi
    # Taken again while a text field's cursor may blink.
    keeps_design_fonts() {
        local part
        main_window_reads || return 1
        design_texts "$SCRATCH/tool-font"
        for part in caption score; do
            same_pictures "$SCRATCH/system-font-$part.png" "$SCRATCH/tool-font-$part.png" || return 1
        done
    }
    if ! await_true keeps_design_fonts; then
        echo "FAIL: the font applied in qt6ct changed the Pasta Bowl's caption or left score"
        failed=1
    fi
    ;;
qt6ct-default)
    apply_qt6ct darker Fusion
    popup_look "$SCRATCH/fusion.png"
    apply_qt6ct darker Windows
    popup_look "$SCRATCH/windows.png"
    if same_pictures "$SCRATCH/fusion.png" "$SCRATCH/windows.png"; then
        echo "FAIL: the style chosen in qt6ct did not reach the program"
        failed=1
    fi
    apply_qt6ct default Fusion "" fusion-fixes
    apply_qt6ct default Fusion
    apply_qt6ct darker Fusion "" fusion-fixes
    ;;
qt6ct-sheet)
    apply_qt6ct darker Fusion "" fusion-fixes
    await_true edit_menu_reads || failed=1
    echo "$report"
    ;;
dpi)
    import -window "$window" "$SCRATCH/before.png"
    set_dpi 144
    await_true main_window_reads || failed=1
    echo "main window at 144 dpi:"
    echo "$report"
    set_dpi 96
    reads_as_before() {
        main_window_reads || return 1
        same_pictures "$SCRATCH/before.png" "$shot" && return 0
        cp "$SCRATCH/before.png" "${shot%.png}_before.png"
        report+=$'\n'"  FAIL: the window differs from before (${shot%.png}_before.png)"
        return 1
    }
    await_true reads_as_before || failed=1
    echo "main window at 96 dpi again:"
    echo "$report"
    ;;
esac

xdotool key alt+f Down Return
# Searched again until found: a window of the program that goes while xdotool
# walks the window tree ends that search with an X error.
about_shown() { about=$(xdotool search --onlyvisible --name '^About Vantoro$' 2>/dev/null | head -n 1) && [[ -n $about ]]; }
if ! await_true about_shown; then
    echo "FAIL: no About window within 30 s"
    exit 1
fi
await_true about_reads || failed=1
echo "About window under $theme ($about_shot):"
echo "$report"

quit_program
[[ -z ${xsettingsd_pid:-} ]] || kill "$xsettingsd_pid"
((failed == 0)) || exit 1
echo "PASS: the windows read under the $theme theme"
