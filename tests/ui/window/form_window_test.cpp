#include "window/form_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "case_name.h"
#include "controls/drop_down_list.h"
#include "modal_driver.h"
#include "scripted_ui_services.h"
#include "test_window.h"

namespace zarvo::testing {
namespace {

class FormWindowTest : public ::testing::Test {
protected:
    FormWindowTest()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Each control's Click counted by its handler.
    void wireAll()
    {
        for (const char* name : {"cmdStart", "optBlack", "cobChoice", "mnuGame_New", "mnuTwo"})
            window.onClick(name, [this, name] { window.handled.emplace_back(name); });
        window.onCellClick([this](CellIndex cell) { window.handled.push_back("cell " + std::to_string(cell)); });
    }
    // A person's Click on each, and a screen reader's press on a cell.
    void clickAll()
    {
        QTest::mouseClick(window.control<QPushButton>("cmdStart"), Qt::LeftButton);
        QTest::mouseClick(window.control<QRadioButton>("optBlack"), Qt::LeftButton);
        window.control<DropDownList>("cobChoice")->setSelectedPosition(0);
        window.menuItem("mnuGame_New")->trigger();
        window.menuItem("mnuTwo")->trigger();
        QTest::mouseClick(window.cell(46), Qt::LeftButton);
    }

    DialogScript script;
    ScriptedUiServices services {script};
    TestWindow window {services};
};

// A misspelt or missing control stops the program at once, naming it, instead of handing back
// a null that fails later somewhere else.
TEST(FormWindowDeathTest, AnUnknownNameOrKindStopsWithTheName)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    DialogScript script;
    ScriptedUiServices services(script);
    TestWindow window(services);
    EXPECT_DEATH(window.control<QWidget>("cmdStrat"), "no control named \"cmdStrat\"");
    EXPECT_DEATH(window.control<QPushButton>("lblScore"), "\"lblScore\" is not a QPushButton");
    EXPECT_NE(window.control<QPushButton>("cmdStart"), nullptr);
    EXPECT_NE(window.menuItem("mnuGame_New"), nullptr);
    EXPECT_EQ(window.cell(99)->objectName(), QStringLiteral("cmdChess(99)"));
}

// open() is the load step, then the initialise step, once each.
TEST_F(FormWindowTest, OpenLoadsOnce)
{
    window.open();
    EXPECT_EQ(window.handled, std::vector<std::string> {"Load"});
}

// Every kind of control reaches its handler on a Click; a checkable menu item keeps its mark,
// which only a handler sets.
TEST_F(FormWindowTest, EachClickReachesItsHandler)
{
    wireAll();
    clickAll();
    EXPECT_EQ(window.handled,
        (std::vector<std::string> {"cmdStart", "optBlack", "cobChoice", "mnuGame_New", "mnuTwo", "cell 46"}));
    EXPECT_FALSE(window.menuItem("mnuTwo")->isChecked());
}

// While a box of the program is open, nothing reaches a handler, whoever clicks.
TEST_F(FormWindowTest, HandlersWaitWhileABoxIsOpen)
{
    wireAll();
    QDialog box(&window);
    whenDialogOpens([&](QWidget& open) {
        clickAll();
        qobject_cast<QDialog*>(&open)->accept();
    });
    box.exec();
    EXPECT_EQ(window.handled, std::vector<std::string> {});
}

TEST_F(FormWindowTest, HandOverMarkGivesTheMarkThenInvertsTheItem)
{
    window.handOverMark("mnuOne", "mnuTwo");
    EXPECT_TRUE(window.menuItem("mnuTwo")->isChecked());
    EXPECT_FALSE(window.menuItem("mnuOne")->isChecked());
}

// A caption is shown exactly as given, "&" included, and told only when it changed, as the
// caption or as the phrase given for it.
TEST_F(FormWindowTest, AnAnnouncedCaptionIsShownLiterallyAndToldWhenItChanges)
{
    window.setAnnouncedCaption("cmdStart", QStringLiteral("Ann & Bo, go"));
    window.setAnnouncedCaption("cmdStart", QStringLiteral("Ann & Bo, go"));
    window.setAnnouncedCaption("cmdStart", QStringLiteral("Go"), "Computer 4, 5. Go");
    EXPECT_EQ(window.control<QPushButton>("cmdStart")->text(), QStringLiteral("Go"));
    EXPECT_EQ(script.phrases(), (std::vector<std::string> {"Ann & Bo, go", "Computer 4, 5. Go"}));
    window.setAnnouncedCaption("cmdStart", QStringLiteral("& more"));
    EXPECT_EQ(window.control<QPushButton>("cmdStart")->text(), QStringLiteral("&& more"));
}

// Enter presses the default button while it is enabled, wherever the focus is in the window but
// on another push button: a list's field, a text box, the default button itself.
struct EnterCase {
    const char* name;
    const char* focus;  // a control, or "cell" for cell 0
    bool defaultEnabled;
    bool pressed;
};

void PrintTo(const EnterCase& c, std::ostream* out) { *out << c.name; }

class EnterRule : public FormWindowTest, public ::testing::WithParamInterface<EnterCase> { };

TEST_P(EnterRule, PressesTheDefaultButtonOnlyWhereItShould)
{
    const EnterCase& c = GetParam();
    wireAll();
    window.control<QPushButton>("cmdStart")->setEnabled(c.defaultEnabled);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* focus = std::string_view(c.focus) == "cell" ? window.cell(0) : window.control<QWidget>(c.focus);
    focus->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), focus->focusProxy() ? focus->focusProxy() : focus);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const bool pressed = std::ranges::count(window.handled, "cmdStart") == 1;
    EXPECT_EQ(pressed, c.pressed);
    EXPECT_EQ(std::ranges::count(window.handled, "cell 0"), 0) << "Enter is not Space";
}

INSTANTIATE_TEST_SUITE_P(FormWindow, EnterRule,
    ::testing::Values(
        //        name                   focus        enabled pressed
        EnterCase {"InAListsField", "cobChoice", true, true}, EnterCase {"InATextBox", "txtNow", true, true},
        EnterCase {"OnTheDefaultButton", "cmdStart", true, true},
        EnterCase {"OnAnotherPushButton", "cell", true, false},
        EnterCase {"WhileTheDefaultIsDisabled", "cobChoice", false, false}),
    CaseName {});

// The arrow keys move the focus to the neighbouring cell; Space presses the cell with the focus.
TEST_F(FormWindowTest, ArrowKeysCrossTheBoardAndSpacePresses)
{
    wireAll();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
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
    EXPECT_EQ(window.handled, std::vector<std::string> {"cell 46"});
}

}  // namespace
}  // namespace zarvo::testing
