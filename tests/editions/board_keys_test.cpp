// A listener's keys on each program's board follow that program's own rule for a move: M lists
// the cells it would take, N goes to the first of them, and a cell's spoken name says "a move"
// exactly there.
#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "final_window.h"
#include "preview1_window.h"
#include "preview2_window.h"
#include "preview3_window.h"
#include "qt_printers.h"
#include "window_fixture.h"

namespace zarvo {
namespace {

using namespace testing;

// Black to move, started as a player starts each program, on a row that tells the three rules
// apart: black on 43 and 45, white on 44 between them.
const Pieces kBetween {{43, 45}, {44}};
template <class Window>
struct Program;

template <class Window>
struct GameProgram {
    static void start(ShownWindow<Window>& shown)
    {
        for (const char* name : {"cobSelectColours", "cobPlayers", "cobwhoFirst"})
            pick(*shown.window.template control<DropDownList>(name), 0);
        QTest::mouseClick(shown.window.template control<QPushButton>("cmdStartgame"), Qt::LeftButton);
    }
    // The capture rule: the white piece is closed in already, so nothing captures.
    static constexpr const char* kMoves = "No move.";
    static constexpr CellIndex kFirst = -1;
};
template <>
struct Program<FinalWindow> : GameProgram<FinalWindow> { };
template <>
struct Program<Preview3Window> : GameProgram<Preview3Window> { };

template <class Window>
struct DraftProgram {
    static void start(ShownWindow<Window>& shown)
    {
        QTest::mouseClick(shown.window.template control<QRadioButton>("optBlack"), Qt::LeftButton);
        QTest::mouseClick(shown.window.template control<QPushButton>("cmdStartgame"), Qt::LeftButton);
    }
};
// The capture rule as the second preview has it: a click on either black piece closes the line
// anew.
template <>
struct Program<Preview2Window> : DraftProgram<Preview2Window> {
    static constexpr const char* kMoves = "2 moves: 5, 4 over black; 5, 6 over black.";
    static constexpr CellIndex kFirst = 43;
};
// The first preview's walk, which passes over the mover's own pieces: 42 and 46.
template <>
struct Program<Preview1Window> : DraftProgram<Preview1Window> {
    static constexpr const char* kMoves = "2 moves: 5, 3; 5, 7.";
    static constexpr CellIndex kFirst = 42;
};

template <class Window>
class ProgramsRule : public ::testing::Test {
protected:
    void SetUp() override
    {
        Program<Window>::start(shown);
        placeOnCells(shown.window, kBetween);
        shown.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.window));
    }
    void press(CellIndex cell, Qt::Key key)
    {
        QPushButton* button = shown.window.cell(cell);
        button->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), button);
        QTest::keyClick(button, key);
    }
    QString name(CellIndex cell)
    {
        return QAccessible::queryAccessibleInterface(shown.window.cell(cell))->text(QAccessible::Name);
    }

    ShownWindow<Window> shown;
};

using Windows = ::testing::Types<FinalWindow, Preview3Window, Preview2Window, Preview1Window>;
TYPED_TEST_SUITE(ProgramsRule, Windows);

TYPED_TEST(ProgramsRule, MNAndTheCellsNamesFollowIt)
{
    using Rule = Program<TypeParam>;
    this->press(0, Qt::Key_M);
    EXPECT_EQ(this->shown.script.phrases().back(), Rule::kMoves);
    this->press(0, Qt::Key_N);
    if (Rule::kFirst < 0) {
        EXPECT_EQ(QApplication::focusWidget(), this->shown.window.cell(0));
        EXPECT_EQ(this->shown.script.phrases().back(), "No move.");
    } else {
        EXPECT_EQ(QApplication::focusWidget(), this->shown.window.cell(Rule::kFirst));
        EXPECT_TRUE(this->name(Rule::kFirst).contains(QStringLiteral(", a move")))
            << this->name(Rule::kFirst).toStdString();
    }
    EXPECT_EQ(this->name(0), QStringLiteral("Empty, row 1, column 1"));
}

// In the second preview a click may take over an occupied cell from which a line runs: M says so
// of that cell, and its name too.
TEST(Preview2Rule, AMoveOverAPieceIsSaidSo)
{
    ShownWindow<Preview2Window> shown;
    Program<Preview2Window>::start(shown);
    placeOnCells(shown.window, {{44}, {45, 46}});
    QPushButton* cell = shown.window.cell(0);
    shown.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.window));
    cell->setFocus();
    QTest::keyClick(cell, Qt::Key_M);
    EXPECT_EQ(shown.script.phrases().back(), "2 moves: 5, 7 over white; 5, 8.");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(shown.window.cell(46))->text(QAccessible::Name),
        QStringLiteral("White, a move over it, row 5, column 7"));
}

}  // namespace
}  // namespace zarvo
