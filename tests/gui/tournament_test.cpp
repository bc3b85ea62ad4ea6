/*
 * GUI tests that play the bowl bracket through real clicks and popup choices, then read back
 * scores, bold and background of the score fields, winner labels, button states and the wins list.
 * Each test reaches a state with helpers of the TournamentTest fixture, fixes the outcome of the
 * next games by scripting the random draws with fw::seams::scriptRandom and run, then clicks a
 * game's push button. The list holds one row per entry, with the entry in column 0 and its win
 * count as text in column 1. Shift is a seam too: it decides whether a decided final arms the
 * Timer3 repeat.
 */
#include "tournament_steps.h"

#include <set>

using fw::testing::chooseRow;
using fw::testing::click;
using fw::testing::inspect;
using tournament_steps::kEntriesInListOrder;
using tournament_steps::run;
using tournament_steps::operator+;

namespace bracket = vantoro::bracket;

namespace {
// Background of a winning score field; a losing field stays kWhite.
constexpr unsigned kWinnerColour = 0xFF9833;
constexpr unsigned kWhite = 0xFFFFFF;
// The wins column before any final has counted: eight rows, each "0".
const std::vector<std::string> kNoWins(8, "0");
} // namespace

// Adds helpers that let a test decide the final no matter which teams reached it.
class Tournament : public tournament_steps::TournamentTest {
protected:
    // Scripts the final so that slot A (or B) wins on its first run.
    void scriptFinalWonBy(char slot) {
        // Reads the finalists' strengths from their labels, so the script matches whoever reached
        // the final.
        const std::int32_t a = strengthIn(w->Label22()), b = strengthIn(w->Label23());
        // Each strength is paired with the score it should produce, as in the opening game below
        // where 20 and 33 land in the two fields: A wins 50 to 2, or B wins 50 to 2.
        fw::seams::scriptRandom(slot == 'A' ? run(55, a, 50, b, 2) : run(55, a, 2, b, 50));
    }
    // The one row that holds a win, or -1.
    int rowWithWins() {
        // Returns the first row whose count is not "0"; the tests treat -1 as a failure through
        // ASSERT_GE.
        const std::vector<std::string> wins = column(1);
        for (std::size_t r = 0; r < wins.size(); ++r)
            if (wins[r] != "0") return static_cast<int>(r);
        return -1;
    }
};

TEST_F(Tournament, AnOpeningGameShowsBothScoresAndMovesTheWinnerOn) {
    readyAllOpeningGames();
    // LSU (strength 10) against Alabama (9).
    fw::seams::scriptRandom(run(40, 10, 20, 9, 33));
    // The click uses up the scripted draw: 33 beats 20, so the right field turns bold on the
    // winner colour and the left stays plain and white.
    click(w->PushButton1());
    EXPECT_EQ(w->TextField1()->Text(), "20");
    EXPECT_EQ(w->TextField2()->Text(), "33");
    EXPECT_TRUE(inspect(w->TextField2()).bold);
    EXPECT_EQ(inspect(w->TextField2()).background, kWinnerColour);
    EXPECT_FALSE(inspect(w->TextField1()).bold);
    EXPECT_EQ(inspect(w->TextField1()).background, kWhite);
    // The winner moves on with a figure in parentheses after its name, and its strength goes to
    // Label12.
    EXPECT_EQ(w->Label10()->Text(), "Alabama (0.9419)");
    EXPECT_EQ(w->Label12()->Text(), "9");
    // A played game's button disables itself; the next game stays off until both of its feeders
    // are played.
    EXPECT_FALSE(w->PushButton1()->Enabled());
    EXPECT_FALSE(w->PushButton5()->Enabled());

    // Played without a script of its own; once both feeders are in, the next game enables and
    // Label13 holds the second team.
    click(w->PushButton2());
    EXPECT_TRUE(w->PushButton5()->Enabled());
    EXPECT_FALSE(w->Label13()->Text().empty());

    // The other order for the Crystal Bowl gives the same end.
    click(w->PushButton4());
    // With only one feeder played, the following game stays disabled.
    EXPECT_FALSE(w->PushButton6()->Enabled());
    click(w->PushButton3());
    EXPECT_TRUE(w->PushButton6()->Enabled());
    // These two games ran without a script, so only the bounds are checked: every score lies
    // between 2 and 55.
    for (const bracket::Game* game : {&bracket::kGames[bracket::kCerealBowl], &bracket::kGames[bracket::kSoupBowl]})
        for (vantoro::FieldAccessor field : game->scores) {
            const std::int32_t score = fw::ToInt32(fw::Val(control(field)->Text()));
            EXPECT_GE(score, 2);
            EXPECT_LE(score, 55);
        }
    // A tie never stands after the click.
    EXPECT_NE(w->TextField5()->Text(), w->TextField6()->Text());
}

TEST_F(Tournament, ATieIsReplayedInsideTheSameClick) {
    readyAllOpeningGames();
    click(w->PushButton2());
    // Two runs in one script: a 20–20 tie, then a replay where LSU wins 44 to 30.
    fw::seams::scriptRandom(run(40, 10, 20, 9, 20) + run(50, 10, 44, 9, 30));
    // One click uses both runs, so the replay happens inside the same handler.
    click(w->PushButton1());
    EXPECT_EQ(w->TextField1()->Text(), "44");
    EXPECT_EQ(w->TextField2()->Text(), "30");
    EXPECT_TRUE(inspect(w->TextField1()).bold);
    EXPECT_FALSE(inspect(w->TextField2()).bold);
    EXPECT_EQ(w->Label10()->Text(), "LSU (1)");
    EXPECT_EQ(w->Label12()->Text(), "10");
    EXPECT_FALSE(w->PushButton1()->Enabled());
    // The other feeder was already played, so the next game enables at once.
    EXPECT_TRUE(w->PushButton5()->Enabled());
}

TEST_F(Tournament, TheSoupBowlWaitsWhileItsSecondPopupIsOnChoose) {
    readyAllOpeningGames();
    click(w->PushButton4());
    const std::string winner = w->Label16()->Text();
    // Row 0 puts the Soup Bowl's second pick back on its choose row.
    chooseRow(w->PopupMenu24(), 0);
    EXPECT_TRUE(w->PushButton4()->Enabled());
    EXPECT_EQ(w->TextField7()->Text(), "0");
    // A click now plays nothing: both scores stay "0", the button stays enabled and the earlier
    // winner keeps its label.
    click(w->PushButton4());
    EXPECT_EQ(w->TextField7()->Text(), "0");
    EXPECT_EQ(w->TextField8()->Text(), "0");
    EXPECT_TRUE(w->PushButton4()->Enabled());
    EXPECT_EQ(w->Label16()->Text(), winner);
}

TEST_F(Tournament, AWholeTournamentByClicksCountsOneTitle) {
    // Shift is up, so the final must not arm the repeat.
    fw::seams::setShiftKey(false);
    playToTheFinal();
    EXPECT_EQ(column(0), kEntriesInListOrder);
    EXPECT_EQ(column(1), kNoWins);
    EXPECT_EQ(w->listit, 1);
    EXPECT_TRUE(w->PushButton7()->Enabled());
    EXPECT_FALSE(w->PushButton9()->Enabled());

    // Unscripted final; the winner is read from which score field is bold.
    click(w->PushButton7());
    const bool slotAWon = inspect(w->TextField13()).bold;
    EXPECT_NE(slotAWon, inspect(w->TextField14()).bold);
    const std::string champion = slotAWon ? w->Label20()->Text() : w->Label21()->Text();
    const int row = rowWithWins();
    ASSERT_GE(row, 0);
    EXPECT_EQ(w->Listbox1()->Cell(row, 1), "1");
    // The part of the entry before its first underscore must be the champion's label text.
    EXPECT_EQ(fw::Split(w->Listbox1()->Cell(row, 0), "_").front(), champion);
    std::vector<std::string> wins = column(1);
    // With the champion's count set back to "0", the column must match kNoWins, which shows that
    // no other row changed.
    wins[static_cast<std::size_t>(row)] = "0";
    EXPECT_EQ(wins, kNoWins);

    EXPECT_FALSE(w->PushButton7()->Enabled());
    EXPECT_TRUE(w->PushButton9()->Enabled());
    EXPECT_TRUE(w->PushButton10()->Enabled());
    EXPECT_TRUE(w->PushButton11()->Enabled());
    // Mode 0 means no repeat was armed with Shift up.
    EXPECT_EQ(w->Timer3()->Mode(), 0);
    EXPECT_TRUE(fw::seams::messageBoxTexts().empty());
}

TEST_F(Tournament, AFinalWonBySlotBCountsForThatTeam) {
    playToTheFinal();
    scriptFinalWonBy('B');
    click(w->PushButton7());
    EXPECT_TRUE(inspect(w->TextField14()).bold);
    EXPECT_EQ(inspect(w->TextField14()).background, kWinnerColour);
    EXPECT_FALSE(inspect(w->TextField13()).bold);
    const int row = rowWithWins();
    ASSERT_GE(row, 0);
    // rfind with start 0 returning 0 means the entry begins with the slot B team's name and an
    // underscore.
    EXPECT_EQ(w->Listbox1()->Cell(row, 0).rfind(w->Label21()->Text() + "_", 0), 0u);
    EXPECT_EQ(w->Listbox1()->Cell(row, 1), "1");
}

TEST_F(Tournament, TiesAtTheFirstChinaBowlAndTheFinalMakeOneListAndOneTitle) {
    readyAllOpeningGames();
    playOpeningGames();
    const std::int32_t a = strengthIn(w->Label12()), b = strengthIn(w->Label13());
    // Three runs used by one click: a 25–25 tie, a 22–22 tie, then slot A wins 40 to 10.
    fw::seams::scriptRandom(run(40, a, 25, b, 25) + run(30, a, 22, b, 22) + run(45, a, 40, b, 10));
    click(w->PushButton5());
    EXPECT_EQ(w->TextField9()->Text(), "40");
    EXPECT_EQ(w->Label20()->Text(), w->Label10()->Text());
    EXPECT_EQ(w->Label22()->Text(), w->Label12()->Text());
    // The final waits for the other semifinal.
    EXPECT_FALSE(w->PushButton7()->Enabled());
    // The China Bowl already filled the list: every entry once, with no wins.
    EXPECT_EQ(column(0), kEntriesInListOrder);
    EXPECT_EQ(column(1), kNoWins);

    click(w->PushButton6());
    EXPECT_TRUE(w->PushButton7()->Enabled());
    const std::int32_t fa = strengthIn(w->Label22()), fb = strengthIn(w->Label23());
    // A 20–20 tie and then 3 to 48 give slot B the title.
    fw::seams::scriptRandom(run(35, fa, 20, fb, 20) + run(50, fa, 3, fb, 48));
    click(w->PushButton7());
    // The list is not filled a second time: still eight rows.
    EXPECT_EQ(w->Listbox1()->ListCount(), 8);
    const int row = rowWithWins();
    ASSERT_GE(row, 0);
    EXPECT_EQ(w->Listbox1()->Cell(row, 1), "1");
    EXPECT_EQ(fw::Split(w->Listbox1()->Cell(row, 0), "_").front(), w->Label21()->Text());
}

// Each final again, without Replay, through the Soup Bowl's last popup.
TEST_F(Tournament, EveryDecidedFinalCountsAndNineBecomesTen) {
    fw::seams::setShiftKey(false);
    playToTheFinal();
    int row = -1;
    // Ten finals in a row, each reopened through the Soup Bowl's last popup, with Shift held from
    // the second on.
    for (int final = 1; final <= 10; ++final) {
        if (final > 1) reopenFinal();
        if (final == 2) fw::seams::setShiftKey(true);
        scriptFinalWonBy('A');
        click(w->PushButton7());
        // The row is taken from the first final, so later wins must land on that same row.
        if (row < 0) row = rowWithWins();
        ASSERT_GE(row, 0);
        if (final == 9) {
            EXPECT_EQ(w->Listbox1()->Cell(row, 1), "9");
        }
    }
    // The count grows as a number, from 9 to 10, and no row is added.
    EXPECT_EQ(w->Listbox1()->Cell(row, 1), "10");
    EXPECT_EQ(w->Listbox1()->ListCount(), 8);
    // Shift was held at every final after the first, but ReplayAll was enabled.
    EXPECT_EQ(w->Timer3()->Mode(), 0);
    // The repeat stays disarmed even though Shift was held.
    EXPECT_FALSE(w->Timer3()->isArmed());

    // A long run's counts are drawn whole beside the scroll bar, up to 999; a
    // wider one is visibly shortened, never cut into a smaller-looking number.
    const fw::Ref<fw::Object> list(w->Listbox1().get());
    // 998 becomes 999, which fits its column whole; 12344 becomes 12345, which is too wide.
    for (const auto& [before, after] : {std::pair{"998", "999"}, std::pair{"12344", "12345"}}) {
        w->Listbox1()->SetCell(row, 1, before);
        reopenFinal();
        scriptFinalWonBy('A');
        click(w->PushButton7());
        ASSERT_EQ(w->Listbox1()->Cell(row, 1), after);
        const fw::testing::DrawnCell count = fw::testing::drawnCell(list, row, 1);
        EXPECT_TRUE(count.inView) << after;
        EXPECT_TRUE(fw::testing::drawnCell(list, row, 0).inView) << after;
        // U+2026 takes three bytes in UTF-8, which is why the last three bytes are compared.
        if (std::string(after) == "999") EXPECT_EQ(count.text, "999");
        else EXPECT_EQ(count.text.substr(count.text.size() - 3), "\u2026") << count.text;
    }
}

TEST_F(Tournament, ShiftHeldAtTheFirstFinalArmsTheRepeat) {
    playToTheFinal();
    // Shift held at the first final arms Timer3 in mode 1 and enables PushButton10.
    fw::seams::setShiftKey(true);
    click(w->PushButton7());
    EXPECT_TRUE(w->PushButton10()->Enabled());
    EXPECT_EQ(w->Timer3()->Mode(), 1);
    EXPECT_TRUE(w->Timer3()->isArmed());
}

TEST_F(Tournament, AChinaBowlBeforeThePairingIsDoneLeavesTheListToTheFinal) {
    chooseTeamsInListOrder();
    confirmTeamsAndStrengths();
    // Only the first four pairing popups are set, so the pairing is not finished.
    pairInOrder(4);
    click(w->PushButton1());
    click(w->PushButton2());
    // The China Bowl played early must not fill the list: it stays empty and listit stays 0.
    click(w->PushButton5());
    EXPECT_FALSE(w->PushButton5()->Enabled());
    EXPECT_EQ(w->Listbox1()->ListCount(), 0);
    EXPECT_EQ(w->listit, 0);

    // Row 1 on the remaining popups of the pairing chain finishes the pairing.
    for (std::size_t k = 4; k < 8; ++k) chooseRow(control(bracket::kPairingChain[k]), 1);
    click(w->PushButton3());
    click(w->PushButton4());
    click(w->PushButton6());
    click(w->PushButton7());
    // The final then fills the list and counts one title.
    EXPECT_EQ(column(0), kEntriesInListOrder);
    EXPECT_EQ(w->listit, 1);
    const int row = rowWithWins();
    ASSERT_GE(row, 0);
    EXPECT_EQ(w->Listbox1()->Cell(row, 1), "1");
}

TEST_F(Tournament, TheLastPopupBackOnChooseStillGivesItsTeamARow) {
    readyAllOpeningGames();
    playOpeningGames();
    // The popup is back on its choose row before the China Bowl is played.
    chooseRow(w->PopupMenu24(), 0);
    click(w->PushButton5());
    // Its team still gets a row in the list.
    EXPECT_EQ(column(0), kEntriesInListOrder);
    click(w->PushButton6());
    click(w->PushButton7());
    EXPECT_GE(rowWithWins(), 0);
}

// Only the ReplayAll chain pushes a button whose game is not ready.
TEST_F(Tournament, GamesWithoutTeamsAreNotPlayed) {
    // Pushing a disabled button does nothing at all.
    for (const auto& play : {w->PushButton1(), w->PushButton5(), w->PushButton7()}) {
        ASSERT_FALSE(play->Enabled());
        // Push on a disabled button must leave every score field empty.
        play->Push();
    }
    EXPECT_EQ(w->TextField1()->Text(), "");
    EXPECT_EQ(w->TextField9()->Text(), "");
    // Enabled without teams, the games draw their ceiling and stop.
    for (const auto& play : {w->PushButton1(), w->PushButton5(), w->PushButton7()}) {
        // Forced on by the test, as the ReplayAll chain does.
        play->SetEnabled(true);
        play->Push();
    }
    EXPECT_EQ(w->TextField1()->Text(), "0");
    EXPECT_EQ(w->TextField9()->Text(), "0");
    EXPECT_EQ(w->TextField10()->Text(), "0");
    EXPECT_FALSE(inspect(w->TextField9()).bold);
    // No team moves on: the caption keeps its placeholder and the next game's label stays empty.
    EXPECT_EQ(w->Label20()->Text(), "TEAM: TBA");
    EXPECT_EQ(w->Label22()->Text(), "");
    EXPECT_EQ(w->Listbox1()->ListCount(), 0);
    EXPECT_EQ(w->listit, 0);
    EXPECT_FALSE(w->PushButton9()->Enabled());
    EXPECT_FALSE(w->PushButton10()->Enabled());
    EXPECT_TRUE(fw::seams::messageBoxTexts().empty());
}

// A desktop settings tool that applies a change while the program runs (a
// dark scheme set on the application and on every widget, a font set on
// every widget, a style made anew) leaves every control as the tournament
// left it: the winners on the winner colour in bold, the losers white, each
// label's own text colour, the locked picks' light faces, the design's fonts.
TEST_F(Tournament, ADesktopToolsChangesLeaveEveryControlAsTheTournamentLeftIt) {
    fw::seams::setShiftKey(false);
    playToTheFinal();
    click(w->PushButton7());

    // The parts of a control's look that a desktop change could alter, compared field by field.
    struct Look {
        unsigned foreground, face, background;
        int pixelSize;
        std::string family;
        bool bold, underline;
        bool operator==(const Look&) const = default;
    };
    auto lookOf = [](const fw::Ref<fw::Control>& c) {
        const fw::testing::WidgetInfo i = inspect(c);
        return Look{i.foreground, i.face, i.background, i.pixelSize, i.family, i.bold, i.underline};
    };
    // asPlayed is indexed in the same order as controls, so index k refers to the same control in
    // both.
    const std::vector<fw::Ref<fw::Control>>& controls = w->controls();
    std::vector<Look> asPlayed;
    for (const fw::Ref<fw::Control>& c : controls) asPlayed.push_back(lookOf(c));
    auto unchanged = [&](std::size_t k) { return lookOf(controls[k]) == asPlayed[k]; };

    auto expectAsPlayed = [&](const std::string& after) {
        SCOPED_TRACE(after);
        // A new style's palette reaches the widgets through the event queue.
        fw::testing::waitUntil([&] {
            for (std::size_t k = 0; k < controls.size(); ++k)
                if (!unchanged(k)) return false;
            return true;
        });
        for (const bracket::Game& game : bracket::kGames) {
            const fw::testing::WidgetInfo left = inspect(control(game.scores[bracket::kLeft]));
            const fw::testing::WidgetInfo right = inspect(control(game.scores[bracket::kRight]));
            // The bold side is taken as the winner; the next check makes sure exactly one side is
            // bold.
            const fw::testing::WidgetInfo& winner = left.bold ? left : right;
            const fw::testing::WidgetInfo& loser = left.bold ? right : left;
            EXPECT_NE(left.bold, right.bold) << game.name;
            EXPECT_EQ(winner.background, kWinnerColour) << game.name;
            EXPECT_EQ(loser.background, kWhite) << game.name;
            // Every game caption keeps a black text colour.
            EXPECT_EQ(inspect(control(game.caption)).foreground, 0x000000u) << game.name;
        }
        EXPECT_EQ(inspect(w->Label26()).foreground, 0x6666FFu);
        // The controls still share one palette, and the style's drawings of it.
        std::set<long long> keys;
        for (const fw::Ref<fw::Control>& c : controls) {
            const fw::ClassRecord& cls = c->classRecord();
            if (cls.isA(fw::PopupMenu::staticRecord()) || cls.isA(fw::PushButton::staticRecord()) ||
                cls.isA(fw::CheckBox::staticRecord()))
                keys.insert(fw::testing::paletteKey(c));
        }
        EXPECT_EQ(keys.size(), 1u);
        for (std::size_t k = 0; k < controls.size(); ++k) {
            EXPECT_TRUE(unchanged(k)) << controls[k]->Name();
            // A popup's list shows its rows in the popup's own font.
            if (controls[k]->classRecord().isA(fw::PopupMenu::staticRecord())) {
                const fw::testing::WidgetInfo list = fw::testing::inspectList(controls[k]);
                EXPECT_EQ(list.pixelSize, asPlayed[k].pixelSize) << controls[k]->Name();
                EXPECT_EQ(list.family, asPlayed[k].family) << controls[k]->Name();
            }
        }
    };
    // A dark scheme with a light text colour, set on the application and on every widget.
    fw::testing::desktopSetsPalette(0x3D3D3D, 0xF0F0F0, true);
    expectAsPlayed("a dark scheme on every widget");
    fw::testing::desktopSetsFont("DejaVu Serif", 14);
    expectAsPlayed("a font on every widget");
    // Keeps the name of the desktop's style, so it can be set back further down.
    const std::string desktopStyle = fw::testing::desktopSetsStyle("Windows");
    expectAsPlayed("a new style");
    fw::testing::desktopSetsStyle(desktopStyle);
    expectAsPlayed("the desktop's style again");
    // A sheet that only restyles, as a settings tool's stock sheets do.
    const std::string sheet = "QMenuBar, QMenu, QFrame, QScrollBar { border: none; }";
    // The stock sheet applied together with a freshly made Fusion style and no dark scheme.
    fw::testing::desktopApplies("Fusion", false, sheet);
    expectAsPlayed("a style sheet ticked with a new style");
    // An empty style name keeps the current style; this time the dark scheme goes along with the
    // sheet.
    fw::testing::desktopApplies("", true, sheet);
    expectAsPlayed("the sheet applied again with a dark scheme");
    // An empty sheet removes the sheet again.
    fw::testing::desktopApplies("Fusion", false, "");
    expectAsPlayed("the sheet taken away");
}
