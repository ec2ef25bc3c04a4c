#include "speech/board_keys.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "board_fixture.h"
#include "case_name.h"
#include "qt_printers.h"
#include "scripted_ui_services.h"
#include "test_window.h"
#include "window_driver.h"

namespace zarvo::testing {
namespace {

// A key pressed on a cell of the kit's test window, from the starting position, with the moves
// the window's rule gives: what is said, and where the focus is after.
struct KeyCase {
    const char* name;
    CellIndex focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::set<int> moves;
    std::vector<Announcement> said;
    CellIndex focusAfter;
};
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class BoardKeyAnswers : public ::testing::TestWithParam<KeyCase> {
protected:
    BoardKeyAnswers()
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    DialogScript script;
    ScriptedUiServices services {script};
    TestWindow window {services};
};

// Each answer is said as an answer, not as news, and changes nothing on the board; N and Shift+N
// only move the focus, which a screen reader then reads as it reads any cell.
TEST_P(BoardKeyAnswers, SayOrMoveTheFocusAndChangeNothing)
{
    const KeyCase& c = GetParam();
    window.moves = c.moves;
    const Pieces before = captionPieces(window);
    window.cell(c.focus)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), window.cell(c.focus));
    QTest::keyClick(window.cell(c.focus), c.key, c.modifiers);
    EXPECT_EQ(script.announced(), c.said);
    EXPECT_EQ(QApplication::focusWidget(), window.cell(c.focusAfter));
    EXPECT_EQ(captionPieces(window), before);
    EXPECT_EQ(window.handled, std::vector<std::string> {});
}

Announcement answer(std::string phrase) { return {std::move(phrase), 0, Spoken::Answer}; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(BoardKeys, BoardKeyAnswers, ::testing::Values(
    //     name                  focus key          modifiers           moves     said                                                   focus after
    KeyCase{"STheScore",          0,  Qt::Key_S,   Qt::NoModifier,     {},       {answer("Black 2, white 2. Test to play.")},          0},
    KeyCase{"HTheRow",            44, Qt::Key_H,   Qt::NoModifier,     {},       {answer("Row 5: 4 empty, black, white, 4 empty.")},   44},
    KeyCase{"VTheColumn",         45, Qt::Key_V,   Qt::NoModifier,     {},       {answer("Column 6: 4 empty, white, black, 4 empty.")}, 45},
    KeyCase{"MTheMoves",          0,  Qt::Key_M,   Qt::NoModifier,     {33, 66}, {answer("2 moves: 4, 4; 7, 7.")},                     0},
    KeyCase{"MNoMove",            0,  Qt::Key_M,   Qt::NoModifier,     {},       {answer("No move.")},                                  0},
    KeyCase{"NTheNextMove",       0,  Qt::Key_N,   Qt::NoModifier,     {33, 66}, {},                                                   33},
    KeyCase{"NWrapsRound",        66, Qt::Key_N,   Qt::NoModifier,     {33, 66}, {},                                                   33},
    KeyCase{"ShiftNThePrevious",  33, Qt::Key_N,   Qt::ShiftModifier,  {33, 66}, {},                                                   66},
    KeyCase{"NWithNoMove",        0,  Qt::Key_N,   Qt::NoModifier,     {},       {answer("No move.")},                                  0},
    KeyCase{"NOnTheOnlyMove",     33, Qt::Key_N,   Qt::NoModifier,     {33},     {answer("Empty, a move, row 4, column 4")},            33},
    KeyCase{"RTheLastNewsAgain",  0,  Qt::Key_R,   Qt::NoModifier,     {},       {{"", 0, Spoken::Repeat}},                             0},
    KeyCase{"AnotherLetter",      0,  Qt::Key_T,   Qt::NoModifier,     {},       {},                                                    0},
    KeyCase{"ControlS",           0,  Qt::Key_S,   Qt::ControlModifier, {},      {},                                                    0},
    KeyCase{"AltR",               0,  Qt::Key_R,   Qt::AltModifier,    {},       {},                                                    0},
    KeyCase{"ShiftH",             0,  Qt::Key_H,   Qt::ShiftModifier,  {},       {},                                                    0}
), CaseName {});
// clang-format on

// Off the board the letters are the control's own: a push button takes no S.
TEST(BoardKeysOffTheBoard, SayNothing)
{
    DialogScript script;
    ScriptedUiServices services(script);
    TestWindow window(services);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* start = window.control<QPushButton>("cmdStart");
    start->setFocus();
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_H, Qt::Key_M, Qt::Key_N, Qt::Key_R})
        QTest::keyClick(start, key);
    EXPECT_EQ(script.announced(), std::vector<Announcement> {});
}

}  // namespace
}  // namespace zarvo::testing
