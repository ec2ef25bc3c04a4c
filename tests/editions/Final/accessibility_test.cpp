#include <QAccessible>
#include <QApplication>
#include <QLabel>

#include <tuple>

#include "final_window.h"
#include "named.h"
#include "window_fixture.h"

namespace zarvo {
namespace {

using namespace testing;

class Accessibility : public WindowFixture<FinalWindow> {
protected:
    QAccessibleInterface& spoken(QObject* object)
    {
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(interface, nullptr);
        return *interface;
    }
};

TEST_F(Accessibility, ListsSayWhatTheyChooseAndTheBoardIsDescribed)
{
    start();
    EXPECT_EQ(spoken(&list("cobSelectColours")).text(QAccessible::Name), QStringLiteral("Colour you play"));
    EXPECT_EQ(spoken(&list("cobPlayers")).text(QAccessible::Name), QStringLiteral("Number of players"));
    EXPECT_EQ(spoken(&list("cobwhoFirst")).text(QAccessible::Name), QStringLiteral("Who moves first"));
    choose("cobwhoFirst", kFirstPlayer);
    EXPECT_EQ(spoken(&list("cobwhoFirst")).text(QAccessible::Value), QStringLiteral("Ann"));
    EXPECT_EQ(spoken(&list("cobwhoFirst")).role(), QAccessible::ComboBox);
    EXPECT_TRUE(spoken(window.control<QWidget>("fraChess"))
                    .text(QAccessible::Description)
                    .startsWith(QStringLiteral("Ten rows of ten cells")));
}

TEST_F(Accessibility, EveryWindowAndDialogCarriesTheProgramIcon)
{
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (const int size : {16, 32, 48})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    EXPECT_FALSE(window.windowIcon().pixmap(32).isNull());
}

// The start button's caption is told when it changes; pressing it, after the computer's opening
// move, once the screen reader has worked through the hundred cells the board enabled.
TEST_F(Accessibility, TheStartButtonsNewCaptionIsTold)
{
    start();
    choose("cobSelectColours", kBlack);
    choose("cobPlayers", kSingle);
    choose("cobwhoFirst", kSecondPlayer);
    choose("cobwhoFirst", kSecondPlayer);  // the caption stays: nothing more to tell
    EXPECT_EQ(script.announced(), (std::vector<Announcement> {{"Click to play NOW !", 1}}));
    pressStart();
    ASSERT_EQ(script.announced().size(), 2u);
    EXPECT_EQ(script.announced().back(),
        (Announcement {
            "Computer 4, 5. \u2190 " + testing::named("Ann") + ", play NOW !", 1, Spoken::OnceTheBoardSettles}));
}

// The first player on white: each move is told by the name of who made it, and whose turn follows.
TEST_F(Accessibility, BetweenTwoPlayersEachIsToldByTheColourTheyChose)
{
    start();
    choose("cobSelectColours", kWhite);
    chooseTwoPlayers("Bo");
    choose("cobwhoFirst", kFirstPlayer);
    pressStart();
    clickCell(window, 43);
    clickCell(window, 35);
    const std::vector<std::string>& phrases = script.phrases();
    ASSERT_GE(phrases.size(), 2u);
    EXPECT_EQ(phrases[phrases.size() - 2], named("Ann") + " 5, 4. Black 1, white 4. " + named("Bo") + " to play.");
    EXPECT_EQ(phrases.back(), named("Bo") + " 4, 6. Black 3, white 3. " + named("Ann") + " to play.");
}

TEST_F(Accessibility, BetweenTwoPlayersTheStartTellsWhoOpens)
{
    start();
    choose("cobSelectColours", kBlack);
    chooseTwoPlayers("Bo");
    choose("cobwhoFirst", kSecondPlayer);
    pressStart();
    EXPECT_EQ(script.phrases().back(), named("Bo") + " to play. \u2190 " + named("Ann") + ", play NOW !");
}

// A blank first name is said by the colour its player chose, also where the second player opens
// with the other colour.
TEST_F(Accessibility, ABlankFirstNameIsItsColourWhenTheSecondPlayerOpens)
{
    start("   ");
    choose("cobSelectColours", kWhite);
    chooseTwoPlayers("Bo");
    choose("cobwhoFirst", kSecondPlayer);
    pressStart();
    EXPECT_EQ(script.phrases().back(), named("Bo") + " to play. \u2190 White, play NOW !");
}

// On the board, S tells the counts and whose turn it is, and R the last phrase again; neither
// changes what a sighted player sees or the game.
class BoardKeys : public Accessibility {
protected:
    void SetUp() override
    {
        start();
        startGame(kBlack, kSingle, kFirstPlayer);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void press(int cell, Qt::Key key)
    {
        window.cell(static_cast<CellIndex>(cell))->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), window.cell(static_cast<CellIndex>(cell)));
        QTest::keyClick(window.cell(static_cast<CellIndex>(cell)), key);
    }
    // What a sighted player sees of the game, and the game itself.
    std::tuple<testing::Pieces, QString, QString, bool, std::int16_t> seen()
    {
        return {captionPieces(window), window.control<QLabel>("lblScorePlayer")->text(),
            window.control<QLabel>("lblScoreComputer")->text(), window.state().BlackToMove, window.state().BlackCount};
    }
};

// S answers with the game's counts and whose turn, H with a row, M with the moves by the capture
// rule, and R asks for the game's last phrase again; none changes what a sighted player sees.
TEST_F(BoardKeys, AnswerFromTheGameAndChangeNothing)
{
    press(46, Qt::Key_Space);
    const auto before = seen();
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_H, Qt::Key_M, Qt::Key_R})
        press(0, key);
    EXPECT_EQ(seen(), before);
    const std::vector<Announcement>& told = script.announced();
    ASSERT_GE(told.size(), 5u);
    EXPECT_EQ(std::vector(told.end() - 5, told.end()),
        (std::vector<Announcement> {{"4, 5. Black 3, white 3.", 1},
            {"Black 3, white 3. You to play.", 1, Spoken::Answer}, {"Row 1: 10 empty.", 1, Spoken::Answer},
            {"5 moves: 3, 4; 4, 4; 5, 4; 6, 4; 7, 4.", 1, Spoken::Answer}, {"", 1, Spoken::Repeat}}));
}

// A name of spaces is shown as typed, and said by its colour: in the who-first list, in the
// start button's phrase and in each move.
TEST_F(Accessibility, ABlankNameIsSaidByItsColour)
{
    start("   ");
    choose("cobSelectColours", kWhite);
    chooseTwoPlayers("Bo");
    choose("cobwhoFirst", kFirstPlayer);
    pressStart();
    clickCell(window, 43);
    const std::vector<std::string> phrases = script.phrases();
    ASSERT_GE(phrases.size(), 4u);
    EXPECT_EQ(std::vector(phrases.end() - 4, phrases.end()),
        (std::vector<std::string> {"White", "Click to play NOW !", "\u2190 White, play NOW !",
            "White 5, 4. Black 1, white 4. " + named("Bo") + " to play."}));
    EXPECT_EQ(testing::readable(list("cobwhoFirst").itemText(kFirstPlayer)), QStringLiteral("   "));
}

}  // namespace
}  // namespace zarvo
