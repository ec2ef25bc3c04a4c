#include "window/form_builder.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include "scripted_ui_services.h"
#include "test_window.h"
#include "window_driver.h"

namespace zarvo::testing {
namespace {

class FormBuilder : public ::testing::Test {
protected:
    DialogScript script;
    ScriptedUiServices services {script};
    TestWindow window {services};
};

// Each control of the table, of its kind, in its container, at its place in pixels (fifteen twips
// each); the cells a grid from the first cell's place, ten to a row, each 600 twips from the last.
TEST_F(FormBuilder, BuildsEveryControlAsItsTableSays)
{
    const ExpectedControl controls[] = {
        {"fraOptions", "QGroupBox", "clientArea", {400, 8, 160, 100}, true},
        {"optBlack", "zarvo::WrappingOptionButton", "fraOptions", {8, 16, 140, 20}, true},
        {"txtNow", "zarvo::OneLineBox", "fraOptions", {8, 48, 140, 25}, true},
        {"cmdStart", "zarvo::WrappingButton", "clientArea", {400, 120, 160, 40}, true},
        {"cobChoice", "zarvo::DropDownList", "clientArea", {400, 168, 120, 20}, true},
        {"lblScore", "QLabel", "clientArea", {400, 200, 160, 25}, true},
    };
    for (const ExpectedControl& expected : controls)
        expectControl(window, expected);
    EXPECT_EQ(window.centralWidget()->size(), QSize(580, 420));
    EXPECT_EQ(window.cell(0)->geometry(), QRect(8, 8, 33, 33));
    EXPECT_EQ(window.cell(99)->geometry(), QRect(368, 368, 33, 33));
    EXPECT_EQ(window.cell(44)->text(), QString::fromUtf8(kBlackPiece.data(), kBlackPiece.size()));
    EXPECT_EQ(window.control<QLabel>("lblScore")->textFormat(), Qt::PlainText);
}

// The focus visits the controls by their tab positions, the cells from the highest down; the
// menus carry their items with their marks.
TEST_F(FormBuilder, OrdersTheFocusAndBuildsTheMenus)
{
    const QStringList expected
        = QStringList {QStringLiteral("cmdStart"), QStringLiteral("optBlack"), QStringLiteral("txtNow")}
        + cellsDownward();
    EXPECT_EQ(focusOrder(*window.control<QWidget>("cmdStart"), expected), expected);
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&Game"));
    const QList<QAction*> items = menus[0]->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_FALSE(items[0]->isCheckable());
    EXPECT_TRUE(items[1]->isCheckable() && !items[1]->isChecked());
    EXPECT_TRUE(items[2]->isChecked());
}

}  // namespace
}  // namespace zarvo::testing
