/*
 * Runs the shared WholeGame suite on Preview3Window, then tests how that window settles the number
 * of players. There are two routes, the cobPlayers list and the two menu commands, and both can
 * prompt for a second name. They act on the same state: the two check marks, SinglePlayer,
 * PlayersChosen, SecondPlayerName and the second entry of cobwhoFirst. The marks alone do not tell
 * how many play, so the tests check them apart from SinglePlayer.
 */
#include <QSignalSpy>

#include "preview3_window.h"
#include "whole_game_suite.h"

namespace zarvo::testing {
namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Preview3, WholeGame, Preview3Window);

using Preview3 = WindowFixture<Preview3Window>;

enum class Action { PickSingle, PickTwo, SingleCommand, TwoCommand };

struct MarkCase {
    const char* name;
    bool singleBefore;
    bool twoBefore;
    Action action;
    const char* secondName;  // typed at the prompt; nullptr when none comes
    bool singleAfter;
    bool twoAfter;
    bool singlePlayerAfter;
    const char* secondNameAfter;
};

class ResultingMarks : public Preview3, public ::testing::WithParamInterface<MarkCase> { };

TEST_P(ResultingMarks, RowByRow)
{
    const MarkCase& c = GetParam();
    start();
    // setChecked moves a mark without triggering the menu action, so a case can begin from any
    // combination, even both marks at once, with no prompt and no change to the game state.
    item("mnuSinglePlayer").setChecked(c.singleBefore);
    item("mnuTwoPlayers").setChecked(c.twoBefore);
    if (c.secondName)
        script.expectInput(kSecondNamePrompt, kSecondNameTitle, c.secondName);
    switch (c.action) {
    case Action::PickSingle: choose("cobPlayers", kSingle); break;
    case Action::PickTwo: choose("cobPlayers", kTwo); break;
    case Action::SingleCommand: command("mnuSinglePlayer"); break;
    case Action::TwoCommand: command("mnuTwoPlayers"); break;
    }
    EXPECT_EQ(marked("mnuSinglePlayer"), c.singleAfter);
    EXPECT_EQ(marked("mnuTwoPlayers"), c.twoAfter);
    EXPECT_EQ(state().SinglePlayer, c.singlePlayerAfter);
    EXPECT_EQ(state().SecondPlayerName, c.secondNameAfter);
    EXPECT_EQ(items("cobwhoFirst").size(), 2);
}

constexpr bool T = true, F = false;

// Picking in the list adds a mark and leaves the other item's mark alone, so both can end up
// checked. The commands also flip marks: TwoCommandNamedWhenChecked starts with Two Players
// checked and ends with only Single checked, although SinglePlayer is false and the second player
// is "Bo". A blank name gives "Computer" and one player in every row, whatever the marks show.
INSTANTIATE_TEST_SUITE_P(Preview3, ResultingMarks,
    ::testing::Values(MarkCase {"PickSingleFromNone", F, F, Action::PickSingle, nullptr, T, F, T, ""},
        MarkCase {"PickSingleKeepsTwoChecked", F, T, Action::PickSingle, nullptr, T, T, T, ""},
        MarkCase {"PickTwoNamed", F, F, Action::PickTwo, "Bo", F, T, F, "Bo"},
        MarkCase {"PickTwoNamedKeepsSingleChecked", T, F, Action::PickTwo, "Bo", T, T, F, "Bo"},
        MarkCase {"PickTwoBlankChecksBoth", F, F, Action::PickTwo, "", T, T, T, "Computer"},
        MarkCase {"SingleCommandFromNone", F, F, Action::SingleCommand, nullptr, T, F, T, ""},
        MarkCase {"SingleCommandWhenChecked", T, F, Action::SingleCommand, nullptr, T, T, T, ""},
        MarkCase {"SingleCommandWithTwoChecked", F, T, Action::SingleCommand, nullptr, T, F, T, ""},
        MarkCase {"SingleCommandWithBothChecked", T, T, Action::SingleCommand, nullptr, T, T, T, ""},
        MarkCase {"TwoCommandNamedFromNone", F, F, Action::TwoCommand, "Bo", F, T, F, "Bo"},
        MarkCase {"TwoCommandNamedWhenChecked", F, T, Action::TwoCommand, "Bo", T, F, F, "Bo"},
        MarkCase {"TwoCommandNamedWithSingleChecked", T, F, Action::TwoCommand, "Bo", F, T, F, "Bo"},
        MarkCase {"TwoCommandBlankFromNone", F, F, Action::TwoCommand, "", T, T, T, "Computer"},
        MarkCase {"TwoCommandBlankWhenChecked", F, T, Action::TwoCommand, "", T, F, T, "Computer"}),
    CaseName {});

TEST_F(Preview3, StartUpLeavesThePlayersMarksAsTheyAre)
{
    item("mnuSinglePlayer").setChecked(true);
    start();
    EXPECT_TRUE(marked("mnuSinglePlayer"));
    EXPECT_FALSE(marked("mnuTwoPlayers"));
    EXPECT_EQ(items("cobwhoFirst"), (QStringList {QStringLiteral("Ann"), QStringLiteral("Computer")}));
    EXPECT_EQ(captionPieces(window), (Pieces {{44, 55}, {45, 54}}));
}

// Picking "Two" and leaving the name blank runs the list's Click inside itself.
TEST_F(Preview3, BlankSecondNameRunsSingleInsideTwo)
{
    start();
    choose("cobSelectColours", kBlack);
    choose("cobwhoFirst", kFirstPlayer);
    struct Run {
        int whoFirstItems;
        bool singleMarked;
        bool twoMarked;
        bool singlePlayer;
    };
    std::vector<Run> runs;
    // Qt calls slots in the order they were connected, so this one sees the state after the
    // window's own handler has run. The inner run finishes while the outer one is still in
    // progress, which makes it runs[0] although it began second.
    QObject::connect(&list("cobPlayers"), &DropDownList::Click, [&] {
        runs.push_back({static_cast<int>(items("cobwhoFirst").size()), marked("mnuSinglePlayer"),
            marked("mnuTwoPlayers"), state().SinglePlayer});
        // After the inner run; only a second readiness test in the outer run enables it again.
        if (runs.size() == 1)
            startButton().setEnabled(false);
    });
    chooseTwoPlayers("");

    // ASSERT stops the test here, since the checks below index both entries.
    ASSERT_EQ(runs.size(), 2u);
    // The inner run: "Single", before "Computer" is added back and before Two Players is checked.
    EXPECT_EQ(runs[0].whoFirstItems, 1);
    EXPECT_TRUE(runs[0].singleMarked);
    EXPECT_FALSE(runs[0].twoMarked);
    EXPECT_TRUE(runs[0].singlePlayer);
    // The outer run resumes after the item is back and checks Two Players.
    EXPECT_EQ(runs[1].whoFirstItems, 2);
    EXPECT_TRUE(runs[1].twoMarked);
    EXPECT_TRUE(startButton().isEnabled());
    EXPECT_EQ(items("cobwhoFirst"), (QStringList {QStringLiteral("Ann"), QStringLiteral("Computer")}));
    EXPECT_EQ(list("cobPlayers").currentText(), QStringLiteral("Single"));
}

TEST_F(Preview3, TwoPlayersCommandAloneNeverEnablesTheStartButton)
{
    start();
    choose("cobSelectColours", kBlack);
    choose("cobwhoFirst", kFirstPlayer);
    // Going by the table above, repeated commands swap the two marks back and forth, so four names
    // cover both states twice. Each name replaces the previous one in cobwhoFirst, so the list
    // stays at two entries.
    for (const char* name : {"Bo", "Cy", "Di", "Ed"}) {
        SCOPED_TRACE(name);
        script.expectInput(kSecondNamePrompt, kSecondNameTitle, name);
        command("mnuTwoPlayers");
        EXPECT_FALSE(startButton().isEnabled());
        EXPECT_FALSE(state().PlayersChosen);
        EXPECT_FALSE(state().SinglePlayer);
        EXPECT_EQ(list("cobPlayers").currentText(), QStringLiteral("No. of Players..."));
        EXPECT_EQ(items("cobwhoFirst"), (QStringList {QStringLiteral("Ann"), QString::fromUtf8(name)}));
    }
    // Picking "Two" in the list asks again and makes the players chosen.
    chooseTwoPlayers("Fay");
    EXPECT_TRUE(startButton().isEnabled());
    EXPECT_EQ(items("cobwhoFirst"), (QStringList {QStringLiteral("Ann"), QStringLiteral("Fay")}));
}

TEST_F(Preview3, BlankTwoPlayersCommandWhileSingleShowsRestoresOnePlayer)
{
    start();
    choose("cobSelectColours", kBlack);
    choose("cobwhoFirst", kFirstPlayer);
    choose("cobPlayers", kSingle);
    chooseTwoPlayers("Bo");
    choose("cobPlayers", kSingle);
    // Turned off by hand, because the earlier choices had already made the game ready. Being
    // enabled at the end can then come only from what the command sets going. The list already
    // shows "Single" at this point, so its Click has to run even though the selection stays the
    // same.
    startButton().setEnabled(false);
    script.expectInput(kSecondNamePrompt, kSecondNameTitle, "");
    command("mnuTwoPlayers");
    EXPECT_TRUE(state().SinglePlayer);
    EXPECT_TRUE(state().PlayersChosen);
    EXPECT_EQ(state().SecondPlayerName, "Computer");
    EXPECT_TRUE(startButton().isEnabled());  // the list's Click ran, with its readiness test
}

TEST_F(Preview3, SingleAfterANamedSecondPlayerKeepsTheNameButScoresTheComputer)
{
    start();
    chooseTwoPlayers("Bo");
    choose("cobPlayers", kSingle);
    EXPECT_TRUE(state().SinglePlayer);
    EXPECT_TRUE(marked("mnuSinglePlayer"));
    EXPECT_TRUE(marked("mnuTwoPlayers"));
    EXPECT_EQ(state().SecondPlayerName, "Bo");
    EXPECT_EQ(items("cobwhoFirst").value(1), QStringLiteral("Bo"));
    // The score lines are written by the tick. With SinglePlayer true the second line says
    // "Computer", although "Bo" is still stored and listed; the 2 counts the white pieces of the
    // starting position.
    tick(window);
    EXPECT_EQ(caption("lblScoreComputer"), QStringLiteral("Computer : 2"));
}

TEST_F(Preview3, NamedSecondPlayerShowsInTheScoreLines)
{
    start();
    chooseTwoPlayers("Bo");
    tick(window);
    EXPECT_EQ(caption("lblScoreComputer"), QStringLiteral("Bo : 2"));
}

}  // namespace
}  // namespace zarvo::testing
