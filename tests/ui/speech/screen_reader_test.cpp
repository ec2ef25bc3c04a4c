#include "speech/screen_reader.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include <gtest/gtest.h>

#include "case_name.h"
#include "qt_printers.h"
#include "scripted_ui_services.h"
#include "test_window.h"

namespace zarvo::testing {
namespace {

class CellNames : public ::testing::Test {
protected:
    CellNames()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QAccessibleInterface& spoken(CellIndex cell)
    {
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(window.cell(cell));
        EXPECT_NE(interface, nullptr);
        return *interface;
    }
    QString name(CellIndex cell) { return spoken(cell).text(QAccessible::Name); }

    DialogScript script;
    ScriptedUiServices services {script};
    TestWindow window {services};
};

// A cell is a button named by what its caption holds, whether the window's rule makes it a move,
// and its place, read when asked, so that a caption written or a move made since is heard at
// once: the captions are the only board.
TEST_F(CellNames, SayWhatACellsCaptionHoldsWhetherItIsAMoveAndWhereItIs)
{
    window.moves = {0, 44};
    EXPECT_EQ(name(0), QStringLiteral("Empty, a move, row 1, column 1"));
    EXPECT_EQ(name(44), QStringLiteral("Black, a move over it, row 5, column 5"));
    EXPECT_EQ(name(45), QStringLiteral("White, row 5, column 6"));
    EXPECT_EQ(name(99), QStringLiteral("Empty, row 10, column 10"));
    EXPECT_EQ(spoken(0).role(), QAccessible::Button);
    window.cell(44)->setText(QStringLiteral("\u25CB"));
    window.cell(0)->setText(QStringLiteral("\u25CF"));
    window.moves = {99};
    EXPECT_EQ(name(44), QStringLiteral("White, row 5, column 5"));
    EXPECT_EQ(name(0), QStringLiteral("Black, row 1, column 1"));
    EXPECT_EQ(name(99), QStringLiteral("Empty, a move, row 10, column 10"));
}

// A screen reader's press is a click on the cell, as Space is.
TEST_F(CellNames, APressThroughTheScreenReaderClicksTheCell)
{
    window.onCellClick([this](CellIndex cell) { window.handled.push_back("cell " + std::to_string(cell)); });
    QAccessibleActionInterface* actions = spoken(53).actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.handled, std::vector<std::string> {"cell 53"});
}

}  // namespace
}  // namespace zarvo::testing
