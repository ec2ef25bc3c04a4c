/*
 * Checks the keyboard on the Final window: Enter acts as a press of the start button from the
 * lists and clock boxes, but not from a board cell, and arrow keys with Space play on the board.
 * The tests tell a pressed start button by the board becoming enabled.
 */
#include <QApplication>

#include "final_window.h"
#include "window_fixture.h"

namespace zarvo {
namespace {

using namespace testing;

class DefaultButton : public WindowFixture<FinalWindow> {
protected:
    void SetUp() override
    {
        start();
        // Qt reports a focus widget only in the active window, so the key tests wait for
        // activation first.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void pressEnter(QWidget& widget)
    {
        widget.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &widget);
        QTest::keyClick(&widget, Qt::Key_Return);
    }
    // Makes the three choices that enable the start button, without pressing it.
    void makeReady()
    {
        choose("cobSelectColours", kBlack);
        choose("cobPlayers", kSingle);
        choose("cobwhoFirst", kFirstPlayer);
        ASSERT_TRUE(startButton().isEnabled());
    }
};

TEST_F(DefaultButton, EnterDoesNothingWhileTheStartButtonIsDisabled)
{
    pressEnter(list("cobSelectColours"));
    EXPECT_FALSE(boardEnabled());
    // No item is selected, so Enter has not picked one from the list either.
    EXPECT_EQ(list("cobSelectColours").selectedPosition(), -1);
}

TEST_F(DefaultButton, EnterInAListsEditFieldPressesIt)
{
    makeReady();
    pressEnter(list("cobPlayers"));
    EXPECT_TRUE(boardEnabled());
    EXPECT_FALSE(startButton().isEnabled());
}

TEST_F(DefaultButton, EnterInAClockBoxPressesIt)
{
    makeReady();
    pressEnter(*window.control<QWidget>("txtDate"));
    EXPECT_TRUE(boardEnabled());
}

TEST_F(DefaultButton, EnterOnTheStartButtonItselfPressesIt)
{
    makeReady();
    pressEnter(startButton());
    EXPECT_TRUE(boardEnabled());
}

TEST_F(DefaultButton, EnterOnAnotherPushButtonLeavesItAlone)
{
    makeReady();
    pressStart();
    choose("cobSelectColours", kBlack);  // ready again during the game
    const Pieces before = captionPieces(window);
    pressEnter(*window.cell(0));
    // A press would have disabled the button, as starting a game does.
    EXPECT_TRUE(startButton().isEnabled());
    EXPECT_EQ(captionPieces(window), before);
}

// The arrow keys move the focus across the board to the neighbouring cell; Space presses it.
TEST_F(DefaultButton, ArrowKeysCrossTheBoardAndSpacePlays)
{
    makeReady();
    pressStart();
    // Right adds 1 to the cell number and Down adds 10, so the path is 44, 45, 55, 56, 46. Black
    // may play there because 46 encloses white's 45.
    window.cell(44)->setFocus();
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), window.cell(45));
    press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), window.cell(55));
    press(Qt::Key_Right);
    press(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), window.cell(46));
    press(Qt::Key_Space);
    EXPECT_EQ(window.cell(46)->text(), QStringLiteral("●"));
}

}  // namespace
}  // namespace zarvo
