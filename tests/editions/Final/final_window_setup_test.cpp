/*
 * Follows the setup of a game from the name prompt, through the three option lists, to the press
 * on the start button. Dialogs are answered from a script, so an answer has to be queued before
 * the action that opens its dialog. The list and menu handling writes into the shared game state,
 * and the tests compare that state with what the lists, menu marks and buttons show. The start
 * button depends on three flags there, one for each list, which must all be set before it is
 * enabled.
 */
#include <QTimer>

#include <algorithm>
#include <array>

#include "final_window.h"
#include "window_fixture.h"

namespace zarvo {
namespace {

using namespace testing;
using GameSetup = WindowFixture<FinalWindow>;

TEST_F(GameSetup, StartUpPromptsBeforeTheListsAndTicksIntoTheHiddenWindow)
{
    // The callback runs while the prompt is open inside open(), so it sees the window half set up:
    // hidden, with empty lists, yet already able to take a clock tick.
    script.expectInput(kNamePrompt, kNameTitle, "Ann", [this] {
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(list("cobSelectColours").count(), 0);
        tick(window);
        // Nothing is set yet: no name, no counts, and the two-player form of the second line.
        EXPECT_EQ(caption("lblScorePlayer"), QStringLiteral(" : 0"));
        // An empty name followed by " : " and a zero count.
        EXPECT_EQ(caption("lblScoreComputer"), QStringLiteral(" : 0"));
        EXPECT_EQ(box("txtTime"), services.time);
    });
    window.open();

    EXPECT_EQ(items("cobSelectColours"), (QStringList {QStringLiteral("Black"), QStringLiteral("White")}));
    EXPECT_EQ(items("cobPlayers"), (QStringList {QStringLiteral("Single"), QStringLiteral("Two")}));
    EXPECT_EQ(items("cobwhoFirst"), (QStringList {QStringLiteral("Ann"), QStringLiteral("Computer")}));
    for (const char* name : {"cobSelectColours", "cobPlayers", "cobwhoFirst"})
        EXPECT_EQ(list(name).selectedPosition(), -1);
    // With nothing selected the field goes on showing its caption, although the list now has
    // items.
    EXPECT_EQ(list("cobPlayers").currentText(), QStringLiteral("No. of Players..."));
    EXPECT_FALSE(marked("mnuSinglePlayer"));
    EXPECT_FALSE(marked("mnuTwoPlayers"));
    EXPECT_EQ(window.findChild<QTimer*>(QStringLiteral("tmrTime"))->interval(), 1000);
    EXPECT_TRUE(window.findChild<QTimer*>(QStringLiteral("tmrTime"))->isActive());
    EXPECT_EQ(captionPieces(window), (Pieces {{44, 55}, {45, 54}}));
    // 100 cells less the 4 pieces of the starting position.
    EXPECT_EQ(state().EmptyCount, 96);
    // Single player is the state's value from the start, while neither menu entry is marked until
    // a choice is made.
    EXPECT_TRUE(state().SinglePlayer);
    EXPECT_FALSE(state().PlayerFirst);
    EXPECT_FALSE(boardEnabled());
    EXPECT_FALSE(startButton().isEnabled());
    EXPECT_EQ(state().PlayerName, "Ann");
}

TEST_F(GameSetup, AnonymousPlayerHeadsTheWhoFirstList)
{
    // Three dialogs in this order: the blank name, the question answered with No, and the notice.
    // The list is filled after them, so it already gets the replacement name.
    script.expectInput(kNamePrompt, kNameTitle, "")
        .expect(message("You really have no name ? May you please tell me your name ?", "No name ?",
                    MessageIcon::Question, MessageButtons::YesNo),
            kReplyNo)
        .expect(message("Okay... you are Anonymous now.", "That's all right~", MessageIcon::None, MessageButtons::Ok));
    window.open();
    EXPECT_EQ(items("cobwhoFirst").value(0), QStringLiteral("Anonymous"));
}

TEST_F(GameSetup, ColourList)
{
    start();
    // The colour chosen is the one to move, and a later choice simply replaces it.
    choose("cobSelectColours", kWhite);
    EXPECT_FALSE(state().BlackToMove);
    EXPECT_TRUE(state().ColourChosen);
    choose("cobSelectColours", kBlack);
    EXPECT_TRUE(state().BlackToMove);
}

TEST_F(GameSetup, SingleChecksSinglePlayer)
{
    start();
    choose("cobPlayers", kSingle);
    EXPECT_TRUE(state().SinglePlayer);
    EXPECT_TRUE(state().PlayersChosen);
    EXPECT_TRUE(marked("mnuSinglePlayer"));
    EXPECT_FALSE(marked("mnuTwoPlayers"));
}

TEST_F(GameSetup, TwoWithANameChecksTwoPlayersAndNamesTheSecondItem)
{
    start();
    chooseTwoPlayers("Bo");
    EXPECT_FALSE(state().SinglePlayer);
    EXPECT_EQ(state().SecondPlayerName, "Bo");
    EXPECT_TRUE(state().PlayersChosen);
    EXPECT_FALSE(marked("mnuSinglePlayer"));
    EXPECT_TRUE(marked("mnuTwoPlayers"));
    // The second name takes the place of "Computer" in the list; it isn't added as a third item.
    EXPECT_EQ(items("cobwhoFirst"), (QStringList {QStringLiteral("Ann"), QStringLiteral("Bo")}));
}

TEST_F(GameSetup, TwoLeftBlankFallsBackToSingle)
{
    start();
    chooseTwoPlayers("");
    // A blank name moves the selection from Two back to Single by itself. State, menu marks and
    // the second item have to follow, and the option still counts as chosen.
    EXPECT_EQ(list("cobPlayers").selectedPosition(), kSingle);
    EXPECT_EQ(list("cobPlayers").currentText(), QStringLiteral("Single"));
    EXPECT_TRUE(state().SinglePlayer);
    EXPECT_TRUE(marked("mnuSinglePlayer"));
    EXPECT_FALSE(marked("mnuTwoPlayers"));
    EXPECT_EQ(state().SecondPlayerName, "Computer");
    EXPECT_EQ(items("cobwhoFirst"), (QStringList {QStringLiteral("Ann"), QStringLiteral("Computer")}));
    EXPECT_TRUE(state().PlayersChosen);
}

TEST_F(GameSetup, EverySecondNameReplacesTheSecondItem)
{
    start();
    choose("cobwhoFirst", kSecondPlayer);
    // The blank in the middle checks the way back: the second item goes from "Cy" to "Computer"
    // and then to "Di", and the list never grows beyond two.
    for (const char* name : {"Bo", "Cy", "", "Di"}) {
        SCOPED_TRACE(name);
        chooseTwoPlayers(name);
        EXPECT_EQ(items("cobwhoFirst").size(), 2);
        // Looks at the first character, so the empty name expects "Computer".
        EXPECT_EQ(items("cobwhoFirst").value(1), *name ? QString::fromUtf8(name) : QStringLiteral("Computer"));
        EXPECT_FALSE(state().PlayerFirst);  // the removed item was the selected one
        EXPECT_EQ(state().WhoFirstChosen, kFlagSet);
    }
}

// The chosen second player is replaced by a new name: the field shows the new name, the one who
// would open, and neither the choice nor its flag is touched, nor is the list's Click raised.
TEST_F(GameSetup, ANewSecondNameTakesTheChosenPlaceInTheField)
{
    start();
    chooseTwoPlayers("Bob");
    choose("cobwhoFirst", kSecondPlayer);
    // Attached after the two choices above, so that it counts only what the new name causes.
    QSignalSpy clicks(&list("cobwhoFirst"), &DropDownList::Click);
    script.expectInput(kSecondNamePrompt, kSecondNameTitle, "Cy");
    command("mnuTwoPlayers");
    EXPECT_EQ(list("cobwhoFirst").currentText(), QStringLiteral("Cy"));
    EXPECT_EQ(list("cobwhoFirst").selectedPosition(), kSecondPlayer);
    EXPECT_EQ(items("cobwhoFirst"), (QStringList {QStringLiteral("Ann"), QStringLiteral("Cy")}));
    EXPECT_FALSE(state().PlayerFirst);
    EXPECT_EQ(state().WhoFirstChosen, kFlagSet);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(GameSetup, SingleAfterASecondNameKeepsThatName)
{
    start();
    chooseTwoPlayers("Bo");
    // Going back to Single changes the mode alone: the name typed before stays in the state and in
    // the list, and its item can still be chosen to open.
    choose("cobPlayers", kSingle);
    EXPECT_TRUE(state().SinglePlayer);
    EXPECT_EQ(state().SecondPlayerName, "Bo");
    EXPECT_EQ(items("cobwhoFirst").value(1), QStringLiteral("Bo"));
    choose("cobwhoFirst", kSecondPlayer);
    EXPECT_FALSE(state().PlayerFirst);
}

TEST_F(GameSetup, WhoFirstList)
{
    start();
    choose("cobwhoFirst", kFirstPlayer);
    EXPECT_TRUE(state().PlayerFirst);
    // This flag is a number, not a bool: 0 before a choice and -1 after it. It tells that a choice
    // was made, while PlayerFirst tells which.
    EXPECT_EQ(state().WhoFirstChosen, -1);
    choose("cobwhoFirst", kSecondPlayer);
    EXPECT_FALSE(state().PlayerFirst);
}

TEST_F(GameSetup, StartButtonOnlyOnceAllThreeListsAreChosenInAnyOrder)
{
    std::array<const char*, 3> lists = {"cobSelectColours", "cobPlayers", "cobwhoFirst"};
    // next_permutation visits all orders only when it starts from the sorted one. Both calls
    // compare the pointers, not the texts, which is enough because they use the same ordering.
    std::ranges::sort(lists);
    int orders = 0;
    do {
        SCOPED_TRACE(::testing::Message() << lists[0] << ", " << lists[1] << ", " << lists[2]);
        // A script, services and window of their own for each order, since flags set by one round
        // would enable the button too early in the next. The window uses the services and they use
        // the script, so they are declared in that order and destroyed in reverse.
        DialogScript orderScript;
        ScriptedUiServices orderServices(orderScript);
        FinalWindow fresh(orderServices);
        orderScript.expectInput(kNamePrompt, kNameTitle, "Ann");
        fresh.open();
        for (std::size_t i = 0; i < lists.size(); ++i) {
            // Checked before each choice, so the button is seen disabled after none, one and two
            // of them.
            EXPECT_FALSE(fresh.control<QPushButton>("cmdStartgame")->isEnabled());
            // Position 0 is Black, Single and the first player, so no round opens the prompt for a
            // second name.
            fresh.control<DropDownList>(lists[i])->setSelectedPosition(0);
        }
        EXPECT_TRUE(fresh.control<QPushButton>("cmdStartgame")->isEnabled());
        EXPECT_EQ(fresh.control<QPushButton>("cmdStartgame")->text(), QStringLiteral("Click to play NOW !"));
        ++orders;
    } while (std::ranges::next_permutation(lists).found);
    // Three lists give 3 * 2 * 1 = 6 orders; a smaller count would mean the loop had ended early.
    EXPECT_EQ(orders, 6);
}

TEST_F(GameSetup, TypingInTheListsChoosesNothing)
{
    start();
    // Each typed text equals an item of its list, the case in which a combo box would be likeliest
    // to select it.
    for (const auto& [name, typed] : {std::pair {"cobSelectColours", "Black"}, std::pair {"cobPlayers", "Single"},
             std::pair {"cobwhoFirst", "Ann"}}) {
        list(name).setFocus();
        list(name).lineEdit()->selectAll();
        QTest::keyClicks(list(name).lineEdit(), QString::fromUtf8(typed));
        // Tab ends the editing, the other moment at which the text could turn into a choice.
        QTest::keyClick(list(name).lineEdit(), Qt::Key_Tab);
    }
    EXPECT_FALSE(state().ColourChosen);
    EXPECT_FALSE(state().PlayersChosen);
    EXPECT_EQ(state().WhoFirstChosen, 0);
    EXPECT_FALSE(startButton().isEnabled());
}

TEST_F(GameSetup, ScrollingOverTheListsMidGameChangesNothing)
{
    start();
    // The chosen items each head a list of two, so one of the two wheel directions would have an
    // item to move to.
    startGame(kBlack, kSingle, kFirstPlayer);
    window.cell(0)->setFocus();
    for (const char* name : {"cobSelectColours", "cobPlayers", "cobwhoFirst"})
        for (const int steps : {1, -1})
            wheelOver(list(name), steps);  // no second name is asked: the script would fail
    EXPECT_EQ(list("cobSelectColours").selectedPosition(), kBlack);
    EXPECT_EQ(list("cobPlayers").selectedPosition(), kSingle);
    EXPECT_EQ(list("cobwhoFirst").selectedPosition(), kFirstPlayer);
    EXPECT_TRUE(state().BlackToMove);
    EXPECT_FALSE(startButton().isEnabled());
}

TEST_F(GameSetup, StartWithThePlayerFirst)
{
    start();
    startGame(kWhite, kSingle, kFirstPlayer);
    EXPECT_TRUE(boardEnabled());
    EXPECT_FALSE(startButton().isEnabled());
    // The caption is compared as shown, without the marks that the program puts around a name.
    EXPECT_EQ(shownCaption(startButton()), QStringLiteral("← Ann, play NOW !"));
    EXPECT_EQ(captionPieces(window), (Pieces {{44, 55}, {45, 54}}));
    clickCell(window, 43);  // the first move places white
    EXPECT_EQ(window.cell(43)->text(), QStringLiteral("○"));
}

TEST_F(GameSetup, StartWithTheComputerFirst)
{
    start();
    startGame(kWhite, kSingle, kSecondPlayer);
    // The computer opens with black at 35; the player's white is to move; the counts wait.
    EXPECT_EQ(captionPieces(window), (Pieces {{35, 44, 45, 55}, {54}}));
    EXPECT_FALSE(state().BlackToMove);
    tick(window);
    // After one tick the labels still give the starting counts, 2 and 2, though the board already
    // holds 4 and 1.
    EXPECT_EQ(caption("lblScorePlayer"), QStringLiteral("Ann : 2"));
    EXPECT_EQ(caption("lblScoreComputer"), QStringLiteral("Computer : 2"));
}

TEST_F(GameSetup, TwoPlayersWithTheSecondFirstOpensWithAClick)
{
    start();
    choose("cobSelectColours", kBlack);
    chooseTwoPlayers("Bo");
    choose("cobwhoFirst", kSecondPlayer);
    pressStart();
    EXPECT_EQ(captionPieces(window), (Pieces {{44, 55}, {45, 54}}));
    // The chosen colour belongs to the first player, so when the second opens, the other colour
    // moves.
    EXPECT_FALSE(state().BlackToMove);  // Bo plays white and opens
    clickCell(window, 43);
    EXPECT_EQ(window.cell(43)->text(), QStringLiteral("○"));
    EXPECT_TRUE(state().BlackToMove);
}

TEST_F(GameSetup, ChoosingDuringAGameMakesTheStartButtonReadyAgain)
{
    start();
    startGame(kBlack, kSingle, kFirstPlayer);
    // The choice acts on the running game at once: the board stays open and the next click places
    // white, while the start button is offered again.
    choose("cobSelectColours", kWhite);
    EXPECT_FALSE(state().BlackToMove);
    EXPECT_TRUE(startButton().isEnabled());
    EXPECT_EQ(startButton().text(), QStringLiteral("Click to play NOW !"));
    EXPECT_TRUE(boardEnabled());
    clickCell(window, 43);
    EXPECT_EQ(window.cell(43)->text(), QStringLiteral("○"));
}

struct MenuCase {
    const char* name;
    bool singleBefore;
    bool twoBefore;
    const char* command;
    // An empty string differs from nullptr: the prompt opens and is left blank.
    const char* secondName;  // nullptr: no prompt
    bool singleAfter;
    bool twoAfter;
    bool singlePlayerAfter;
};

class PlayersMenu : public GameSetup, public ::testing::WithParamInterface<MenuCase> { };

TEST_P(PlayersMenu, MarksEndAsTheListHandlingSetsThem)
{
    const MenuCase& c = GetParam();
    start();
    // Sets the marks directly, without the handling behind them, so a row can start from marks
    // that don't match the state. A checkable action flips its own mark when triggered, so picking
    // a marked entry again ends marked only if the handling sets it: SingleWhenAlreadyChecked
    // starts and ends true.
    item("mnuSinglePlayer").setChecked(c.singleBefore);
    item("mnuTwoPlayers").setChecked(c.twoBefore);
    if (c.secondName)
        script.expectInput(kSecondNamePrompt, kSecondNameTitle, c.secondName);
    command(c.command);
    EXPECT_EQ(marked("mnuSinglePlayer"), c.singleAfter);
    EXPECT_EQ(marked("mnuTwoPlayers"), c.twoAfter);
    EXPECT_EQ(state().SinglePlayer, c.singlePlayerAfter);
    EXPECT_TRUE(state().PlayersChosen);
}

INSTANTIATE_TEST_SUITE_P(GameSetup, PlayersMenu,
    ::testing::Values(MenuCase {"SingleFromNoMarks", false, false, "mnuSinglePlayer", nullptr, true, false, true},
        MenuCase {"SingleWhenAlreadyChecked", true, false, "mnuSinglePlayer", nullptr, true, false, true},
        MenuCase {"TwoWithAName", false, false, "mnuTwoPlayers", "Bo", false, true, false},
        MenuCase {"TwoAgainAsksAgain", false, true, "mnuTwoPlayers", "Cy", false, true, false},
        MenuCase {"TwoLeftBlank", true, false, "mnuTwoPlayers", "", true, false, true}),
    CaseName {});

}  // namespace
}  // namespace zarvo
