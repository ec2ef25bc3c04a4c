// While a box of the program is open, nothing a screen reader does to the main window changes it:
// a press on a cell or the start button, an option button's toggle, a list's popup, a menu
// command. Each program on the real boxes, its About box open.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "case_name.h"
#include "controls/drop_down_list.h"
#include "final_window.h"
#include "modal_driver.h"
#include "preview1_window.h"
#include "preview2_window.h"
#include "preview3_window.h"
#include "qt_printers.h"
#include "speech/announcer.h"
#include "start/qt_services.h"
#include "window_driver.h"

namespace zarvo {
namespace {

// What the window shows and tells: every caption, mark, choice and check, which controls are on,
// any popup, and the last phrase told.
QStringList shown(const FormWindow& window)
{
    QStringList seen;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        seen << button->objectName() + u' ' + button->text() + u' ' + QString::number(button->isChecked())
                + QString::number(button->isEnabled());
    for (const DropDownList* list : window.findChildren<DropDownList*>())
        seen << list->objectName() + u' ' + list->currentText() + u' ' + QString::number(list->currentIndex())
                + QString::number(list->view()->isVisible());
    for (const QAction* item : window.findChildren<QAction*>())
        seen << item->objectName() + u' ' + QString::number(item->isChecked());
    if (const auto* announcer = window.findChild<Announcer*>())
        seen << announcer->lastPhrase();
    return seen;
}

struct Program {
    std::function<std::unique_ptr<FormWindow>(UiServices&)> make;
    // Brings a freshly opened window to where its start button can be pressed.
    std::function<void(FormWindow&)> setUp;
};

template <class Window>
Program gameProgram()
{
    return {[](UiServices& services) { return std::make_unique<Window>(services); },
        [](FormWindow& window) {
            for (DropDownList* list : window.findChildren<DropDownList*>())
                testing::pick(*list, 0);
        }};
}

template <class Window>
Program draftProgram()
{
    return {[](UiServices& services) { return std::make_unique<Window>(services); },
        [](FormWindow& window) { QTest::mouseClick(window.control<QRadioButton>("optBlack"), Qt::LeftButton); }};
}

// The same, then the start button pressed: the board is on, and black is to move.
Program playing(Program program)
{
    return {program.make, [setUp = program.setUp](FormWindow& window) {
                setUp(window);
                QTest::mouseClick(window.control<QPushButton>("cmdStartgame"), Qt::LeftButton);
            }};
}

struct ActionCase {
    const char* name;
    Program program;
    const char* control;  // a control of the window, or "cell" for cell 46, where black can move
    QString action;  // an action of its accessible interface, or "trigger" for a menu item
};

class ActionsUnderABox : public ::testing::TestWithParam<ActionCase> { };

TEST_P(ActionsUnderABox, ChangeNothing)
{
    const ActionCase& c = GetParam();
    QtServices services(QStringLiteral("Zarvo Chess"));
    const std::unique_ptr<FormWindow> window = c.program.make(services);
    testing::openWithName(*window, QStringLiteral("Ann"));
    c.program.setUp(*window);
    bool boxSeen = false;
    testing::whenDialogOpens([&](QWidget& box) {
        boxSeen = true;
        const testing::NoBoxInside watch(box);
        const QStringList before = shown(*window);
        if (c.action == QStringLiteral("trigger")) {
            window->menuItem(c.control)->trigger();
        } else {
            QObject* target
                = std::string_view(c.control) == "cell" ? window->cell(46) : window->control<QWidget>(c.control);
            QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(target)->actionInterface();
            ASSERT_NE(actions, nullptr);
            ASSERT_TRUE(actions->actionNames().contains(c.action)) << actions->actionNames().join(u',').toStdString();
            actions->doAction(c.action);
        }
        QTest::qWait(300);  // a press clicks a moment later, as a button's animation ends
        EXPECT_EQ(shown(*window), before);
        EXPECT_EQ(QApplication::activeModalWidget(), &box);
        qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok)->click();
    });
    window->menuItem("mnuAbout_About")->trigger();
    EXPECT_TRUE(boxSeen);
}

const QString kPress = QAccessibleActionInterface::pressAction();
const QString kToggle = QAccessibleActionInterface::toggleAction();
const QString kShowMenu = QAccessibleActionInterface::showMenuAction();
const QString kTrigger = QStringLiteral("trigger");

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryProgram, ActionsUnderABox, ::testing::Values(
    //         name                      program                                  control             action
    ActionCase{"FinalCell",              playing(gameProgram<FinalWindow>()),     "cell",             kPress},
    ActionCase{"FinalStartButton",       gameProgram<FinalWindow>(),              "cmdStartgame",     kPress},
    ActionCase{"FinalListPopup",         gameProgram<FinalWindow>(),              "cobSelectColours", kShowMenu},
    ActionCase{"FinalNew",               playing(gameProgram<FinalWindow>()),     "mnuGame_New",      kTrigger},
    ActionCase{"Preview3Cell",           playing(gameProgram<Preview3Window>()),  "cell",             kPress},
    ActionCase{"Preview3StartButton",    gameProgram<Preview3Window>(),           "cmdStartgame",     kPress},
    ActionCase{"Preview3ListPopup",      gameProgram<Preview3Window>(),           "cobPlayers",       kShowMenu},
    ActionCase{"Preview3TwoPlayers",     gameProgram<Preview3Window>(),           "mnuTwoPlayers",    kTrigger},
    ActionCase{"Preview2OptionButton",   draftProgram<Preview2Window>(),          "optWhite",         kToggle},
    ActionCase{"Preview2StartButton",    draftProgram<Preview2Window>(),          "cmdStartgame",     kPress},
    ActionCase{"Preview2ListPopup",      draftProgram<Preview2Window>(),          "comSelectColours", kShowMenu},
    ActionCase{"Preview2Cell",           playing(draftProgram<Preview2Window>()), "cell",             kPress},
    ActionCase{"Preview1OptionButton",   draftProgram<Preview1Window>(),          "optWhite",         kToggle},
    ActionCase{"Preview1StartButton",    draftProgram<Preview1Window>(),          "cmdStartgame",     kPress},
    ActionCase{"Preview1Cell",           playing(draftProgram<Preview1Window>()), "cell",             kPress}
), testing::CaseName{});
// clang-format on

}  // namespace
}  // namespace zarvo
