/*
 * Checks the finished window against its design: place, size, parent, text and font of the
 * controls, the cell grid, the menus and the tab order. Most tests read the window as constructed,
 * before any name is given, so lists are empty and captions are the designed ones. Those that
 * depend on the window being on the screen show it first. Expected values are written out as
 * tables or worked out from a cell's index, so a change of layout has to be made here as well.
 */
#include <QComboBox>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>

#include "controls/wrapping_button.h"
#include "final_window.h"
#include "string_conversion.h"
#include "window/credits.h"
#include "window_fixture.h"

namespace zarvo {
namespace {

using Layout = testing::WindowFixture<FinalWindow>;

// Pixels at 96 dpi: the designed twips divided by 15; and the initial text.
struct Expected {
    // A twip is 1/1440 inch, so at 96 dots per inch one pixel is 15 of them: a left edge at 8
    // pixels was designed as 120 twips. Positions count from the parent named in the entry, not
    // from the window.
    testing::ExpectedControl control;
    const char* text;
};

// QWidget has no common accessor for text, so each kind is tried in turn. The classes tested are
// separate branches under QWidget, so at most one cast succeeds and their order does not matter.
QString textOf(const QWidget& widget)
{
    if (auto* box = qobject_cast<const QGroupBox*>(&widget))
        return box->title();
    // The base class is tested so that any kind of push button is covered.
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (auto* list = qobject_cast<const QComboBox*>(&widget))
        return list->currentText();
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(&widget))
        return edit->toPlainText();
    return {};
}

TEST_F(Layout, EveryControlAsDesigned)
{
    // clang-format off
    const Expected controls[] = {
        {{"fraChess",         "QGroupBox",             "clientArea",     {8, 16, 409, 425},   false}, "Chess Board"},
        {{"fraChoose",        "QGroupBox",             "clientArea",     {424, 16, 169, 145}, true},  "Player's Perferences"},
        {{"cobSelectColours", "zarvo::DropDownList",   "clientArea",     {448, 48, 121, 20},  true},  "Play As..."},
        {{"cobPlayers",       "zarvo::DropDownList",   "fraChoose",      {24, 64, 121, 20},   true},  "No. of Players..."},
        {{"cobwhoFirst",      "zarvo::DropDownList",   "fraChoose",      {24, 96, 121, 20},   true},  "Who Play First..."},
        {{"cmdStartgame",     "zarvo::WrappingButton", "clientArea",     {424, 184, 169, 41}, false}, "Please choose the options above~"},
        {{"fraScore",         "QGroupBox",             "clientArea",     {424, 240, 169, 81}, true},  "Scores"},
        {{"lblScorePlayer",   "QLabel",                "fraScore",       {16, 16, 121, 25},   true},  "Player : 2"},
        {{"lblScoreComputer", "QLabel",                "fraScore",       {16, 48, 121, 25},   true},  "Computer : 2"},
        {{"fraTimeAndDate",   "QGroupBox",             "clientArea",     {424, 328, 169, 89}, true},  "Time and Date"},
        {{"txtDate",          "zarvo::MultiLineBox",   "fraTimeAndDate", {8, 16, 153, 33},    true},  ""},
        {{"txtTime",          "zarvo::MultiLineBox",   "fraTimeAndDate", {8, 48, 153, 33},    true},  ""},
    };
    // clang-format on
    for (const Expected& e : controls) {
        // The loop goes on after a mismatch, and the text check adds the control's name to its
        // message, so one run reports all the controls that differ.
        testing::expectControl(window, e.control);
        EXPECT_EQ(textOf(*window.control<QWidget>(e.control.name)), QString::fromUtf8(e.text)) << e.control.name;
    }
    // The lists have no items and no selection yet, so a text such as "Play As..." in the table
    // above is a prompt and not an entry.
    for (const char* list : {"cobSelectColours", "cobPlayers", "cobwhoFirst"}) {
        // The loop variable hides the fixture's list(), so the call needs this->.
        EXPECT_EQ(this->list(list).count(), 0);
        EXPECT_EQ(this->list(list).selectedPosition(), -1);
    }
    for (const char* clockBox : {"txtDate", "txtTime"}) {
        SCOPED_TRACE(clockBox);
        auto* box = window.control<QPlainTextEdit>(clockBox);
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_EQ(box->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
        // The background matches the button colour instead of the one usual for editable text, in
        // keeping with a box that can only be read.
        EXPECT_EQ(box->palette().color(QPalette::Base), box->palette().color(QPalette::Button));
        // This is the family asked for, whether or not the machine has it; value(0) also copes
        // with an empty list.
        EXPECT_EQ(box->font().families().value(0), QStringLiteral("Times New Roman"));
        // The size has a fraction, which pointSize() would lose. 14.25 is exact in binary, so no
        // rounding enters the comparison.
        EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 14.25);
        EXPECT_TRUE(box->font().bold());
    }
}

// The clock boxes' text takes their font once the window is on the screen.
TEST_F(Layout, ClockTextIsDrawnInTheClockFontOnceShown)
{
    start();
    for (const char* clockBox : {"txtDate", "txtTime"}) {
        SCOPED_TRACE(clockBox);
        // A text document keeps a default font of its own beside the widget's, and the text is
        // laid out with that one; checking the widget's font alone would not show what is drawn.
        const QFont text = window.control<QPlainTextEdit>(clockBox)->document()->defaultFont();
        EXPECT_EQ(text.families().value(0), QStringLiteral("Times New Roman"));
        EXPECT_DOUBLE_EQ(text.pointSizeF(), 14.25);
        EXPECT_TRUE(text.bold());
    }
}

TEST_F(Layout, CellsStandInATenByTenGridWithTheStartingPosition)
{
    for (int index = 0; index < kCellCount; ++index) {
        SCOPED_TRACE(index);
        QPushButton* cell = window.cell(static_cast<CellIndex>(index));
        // The index is part of the name, so cell 46 is "cmdChess(46)".
        EXPECT_EQ(cell->objectName(), QStringLiteral("cmdChess(%1)").arg(index));
        EXPECT_EQ(cell->parentWidget()->objectName(), QStringLiteral("fraChess"));
        // The remainder gives the column and the quotient the row. Cell 46 is column 6, row 4, so
        // it stands at 248, 176 within the frame. A step of 40 with buttons of 33 leaves gaps of
        // 7, and cell 99 ends at 401, 409, inside the frame's 409 by 425.
        EXPECT_EQ(cell->geometry(), QRect(8 + 40 * (index % 10), 16 + 40 * (index / 10), 33, 33));
        EXPECT_EQ(cell->font().families().value(0), QStringLiteral("新細明體"));
        EXPECT_EQ(cell->font().pointSize(), 24);
        EXPECT_FALSE(cell->font().bold());
        // A widget counts as disabled when its parent is, so enabling the frame is enough to open
        // the board, provided no cell was disabled by itself.
        EXPECT_FALSE(cell->isEnabled());  // inside the disabled board frame
        // Inert, yet drawn as usual.
        EXPECT_EQ(cell->palette().color(QPalette::Disabled, QPalette::ButtonText),
            cell->palette().color(QPalette::Active, QPalette::ButtonText));
    }
    // Black starts on 44 and 55, white on 45 and 54.
    EXPECT_EQ(testing::captionPieces(window), (testing::Pieces {{44, 55}, {45, 54}}));
    const QFontMetrics cellFont(window.cell(0)->font());
    // These are the code points of the filled and the hollow circle that stand for the black and
    // white pieces. The metrics belong to the font actually found, so this can fail on a machine
    // without a suitable font.
    EXPECT_TRUE(cellFont.inFontUcs4(0x25CF));
    EXPECT_TRUE(cellFont.inFontUcs4(0x25CB));
}

TEST_F(Layout, WindowIsFixedWithTheDesignedClientArea)
{
    EXPECT_EQ(window.objectName(), QStringLiteral("frmZarvoChess"));
    // The title is compared twice: with the caption function, to show where it comes from, and
    // with the written-out text, so that a change in that function is noticed too.
    EXPECT_EQ(window.windowTitle(), toQt(windowCaption()));
    EXPECT_EQ(
        window.windowTitle(), QStringLiteral("Zarvo Chess by the Zarvo Chess team  E-Mail : team@zarvo-chess.example"));
    EXPECT_EQ(window.centralWidget()->size(), QSize(600, 447));
    // The window is shown and exposed before its limits are read, so that sizing done on first
    // show is included.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    const QRect before = window.control<QWidget>("fraScore")->geometry();
    // Equal minimum and maximum sizes clamp this request, so neither the client area nor a frame
    // inside it may move or grow.
    window.resize(900, 700);
    EXPECT_EQ(window.centralWidget()->size(), QSize(600, 447));
    EXPECT_EQ(window.control<QWidget>("fraScore")->geometry(), before);
}

// The released game's start button is two lines high: its waiting caption wraps and is whole.
TEST_F(Layout, StartCaptionWrapsWhole)
{
    const auto& button = *window.control<WrappingButton>("cmdStartgame");
    EXPECT_EQ(button.drawnCaption(), (DrawnCaption {QStringLiteral("Please choose the options above~"), true}));
}

TEST_F(Layout, ColourListLiesOverTheOptionsFrame)
{
    // Qt keeps child widgets in stacking order, the later ones on top. The colour list is a
    // sibling of the frame, not its child, at 24, 32 from the frame's corner, in line with the
    // lists at 24, 64 and 24, 96 inside it. Below the frame in this order, it would be covered and
    // miss its clicks.
    const QObjectList stacking = window.centralWidget()->children();
    EXPECT_GT(stacking.indexOf(&list("cobSelectColours")), stacking.indexOf(window.control<QWidget>("fraChoose")));
}

TEST_F(Layout, MenusWithAccessKeysAndMarks)
{
    struct Menu {
        const char* name;
        const char* caption;
        // Each entry holds the object name, the caption and the mark of one menu item.
        std::vector<std::tuple<const char*, const char*, MenuCheck>> items;
    };
    // The ampersand stands before the access key, so "E&xit" answers to X. Neither player item is
    // marked at first, because no number of players has been chosen, while the clock starts out
    // shown and marked.
    const Menu menus[] = {
        {"mnuGame", "&Game", {{"mnuGame_New", "&New", MenuCheck::None}, {"mnuGame_Exit", "E&xit", MenuCheck::None}}},
        {"mnuPlayers", "&Players",
            {{"mnuSinglePlayer", "Single Player (&1)", MenuCheck::Unchecked},
                {"mnuTwoPlayers", "Two Players (&2)", MenuCheck::Unchecked}}},
        {"mnuSetting", "&Setting", {{"mnuTimeAndDate", "&Time and Date", MenuCheck::Checked}}},
        {"mnuAbout", "&About", {{"mnuAbout_About", "&About this game", MenuCheck::None}}},
    };
    const QList<QAction*> bar = window.menuBar()->actions();
    // The sizes are asserted, not just expected, here and for each menu below, because the loops
    // index both lists by position.
    ASSERT_EQ(bar.size(), 4);
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(menus[m].name);
        QMenu* menu = bar[m]->menu();
        EXPECT_EQ(menu->objectName(), QString::fromUtf8(menus[m].name));
        EXPECT_EQ(menu->title(), QString::fromUtf8(menus[m].caption));
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(menus[m].items.size()));
        for (std::size_t i = 0; i < menus[m].items.size(); ++i) {
            const auto& [name, itemCaption, check] = menus[m].items[i];
            QAction* action = actions[static_cast<qsizetype>(i)];
            EXPECT_EQ(action->objectName(), QString::fromUtf8(name));
            EXPECT_EQ(action->text(), QString::fromUtf8(itemCaption));
            // Three states are told apart by two properties: an item with None cannot be checked
            // at all, while Unchecked can be but is not.
            EXPECT_EQ(action->isCheckable(), check != MenuCheck::None);
            EXPECT_EQ(action->isChecked(), check == MenuCheck::Checked);
            // The items are reached by access keys alone; a shortcut would also work with the menu
            // closed.
            EXPECT_TRUE(action->shortcut().isEmpty());
        }
    }
}

TEST_F(Layout, FocusFollowsTheTabPositions)
{
    // The order is not the one seen on the screen: the date box comes before the start button, and
    // the time box just below it comes last, after all the cells. Tab positions therefore have to
    // be set explicitly and cannot follow from the frames.
    const QStringList expected
        = QStringList {QStringLiteral("cobSelectColours"), QStringLiteral("cobPlayers"), QStringLiteral("cobwhoFirst"),
              QStringLiteral("txtDate"), QStringLiteral("cmdStartgame")}
        + testing::cellsDownward() + QStringList {QStringLiteral("txtTime")};
    EXPECT_EQ(testing::focusOrder(list("cobSelectColours"), expected), expected);
}

}  // namespace
}  // namespace zarvo
