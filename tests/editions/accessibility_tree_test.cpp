// The accessibility tree of every window of every program, walked as an assistive client walks it
// and checked as Qt's own accessibility tests check theirs.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

#include "controls/drop_down_list.h"
#include "final_window.h"
#include "modal_driver.h"
#include "preview1_window.h"
#include "preview2_window.h"
#include "preview3_window.h"
#include "qt_printers.h"
#include "scripted_ui_services.h"
#include "start/qt_services.h"
#include "window_fixture.h"

namespace zarvo {
namespace {

QString describe(QAccessibleInterface* node)
{
    if (!node)
        return QStringLiteral("(none)");
    QObject* object = node->object();
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(object ? QString::fromUtf8(object->metaObject()->className()) : QStringLiteral("item"),
            node->text(QAccessible::Name), object ? object->objectName() : QString());
}

// Down from a root: no child is missing, each names as its parent the node it was reached from,
// and indexOfChild agrees with child; every object that takes the focus has a name.
void walkDown(QAccessibleInterface* node, std::set<QAccessibleInterface*>& seen)
{
    ASSERT_TRUE(seen.insert(node).second) << "reached twice: " << describe(node).toStdString();
    const QAccessible::State state = node->state();
    if (state.focusable) {
        EXPECT_FALSE(node->text(QAccessible::Name).isEmpty())
            << "focusable without a name: " << describe(node).toStdString();
    }
    for (int index = 0; index < node->childCount(); ++index) {
        QAccessibleInterface* child = node->child(index);
        ASSERT_NE(child, nullptr) << "child " << index << " of " << describe(node).toStdString();
        EXPECT_EQ(child->parent(), node) << describe(child).toStdString() << " names "
                                         << describe(child->parent()).toStdString() << " as its parent, not "
                                         << describe(node).toStdString();
        EXPECT_EQ(node->indexOfChild(child), index) << describe(child).toStdString();
        walkDown(child, seen);
    }
}

// An item view's children are its items and a menu bar's its menus; the widgets they scroll or
// overflow them with are their own business.
bool listsEntriesOnly(QAccessibleInterface* node)
{
    const QAccessible::Role role = node->role();
    return role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree
        || role == QAccessible::MenuBar;
}

// Up from every widget in the window, whether or not the walk down reached it (a closed list's
// popup is a window of its own): the parent it names holds it as a child.
void walkUp(QWidget& top)
{
    for (QWidget* widget : top.findChildren<QWidget*>()) {
        if (widget->isWindow())
            continue;
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        QAccessibleInterface* parent = node ? node->parent() : nullptr;
        if (!parent || parent->role() == QAccessible::Application || listsEntriesOnly(parent))
            continue;
        const int index = parent->indexOfChild(node);
        EXPECT_GE(index, 0) << describe(node).toStdString() << " is not among the children of its parent "
                            << describe(parent).toStdString();
        if (index >= 0) {
            EXPECT_EQ(parent->child(index), node) << describe(node).toStdString();
        }
    }
}

void expectSoundTree(QWidget& window)
{
    std::set<QAccessibleInterface*> seen;
    walkDown(QAccessible::queryAccessibleInterface(&window), seen);
    walkUp(window);
}

// What the focus visits has a name of its own: two stops that sound alike cannot be told apart.
// A list's own field is the list.
void expectDistinctFocusNames(QWidget& window)
{
    QStringList names;
    QWidget* widget = &window;
    do {
        widget = widget->nextInFocusChain();
        const bool stop = (widget->focusPolicy() & Qt::TabFocus) && !qobject_cast<QComboBox*>(widget->parentWidget())
            && widget != &window && !widget->isWindow();
        if (stop)
            names << QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    } while (widget != &window);
    for (const QString& name : names)
        EXPECT_EQ(names.count(name), 1) << "\"" << name.toStdString() << "\" names " << names.count(name)
                                        << " focus stops";
}

template <class Window>
class AccessibilityTree : public ::testing::Test {
protected:
    testing::ShownWindow<Window> shown;
};

using Windows = ::testing::Types<FinalWindow, Preview3Window, Preview2Window, Preview1Window>;
TYPED_TEST_SUITE(AccessibilityTree, Windows);

TYPED_TEST(AccessibilityTree, HoldsTogetherFromTheTopAndFromEveryWidget) { expectSoundTree(this->shown.window); }

TYPED_TEST(AccessibilityTree, EveryFocusStopHasANameOfItsOwn) { expectDistinctFocusNames(this->shown.window); }

// A list's popup is made when a popup or a screen reader first asks for it, not at start-up: each
// costs the start a list view and a window of its own.
TYPED_TEST(AccessibilityTree, ListPopupsAreMadeWhenFirstAskedFor)
{
    const QList<DropDownList*> lists = this->shown.window.template findChildren<DropDownList*>();
    if (lists.isEmpty())
        GTEST_SKIP() << "the window has no lists";
    for (DropDownList* list : lists) {
        EXPECT_EQ(list->template findChild<QAbstractItemView*>(), nullptr) << list->objectName().toStdString();
        QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(list)->child(0);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->object(), list->template findChild<QAbstractItemView*>());
    }
}

// The boxes and prompts are Qt's own windows; theirs hold together too, with every button named.
TEST(AccessibilityTreeOfBoxes, TheRealMessageBoxAndInputDialog)
{
    QtServices services(QStringLiteral("Zarvo Chess"));
    testing::whenDialogOpens([](QWidget& dialog) {
        expectSoundTree(dialog);
        qobject_cast<QMessageBox*>(&dialog)->button(QMessageBox::No)->click();
    });
    services.messageBox("Play again ?", "Play again ?", MessageIcon::Question, MessageButtons::YesNo);
    testing::whenDialogOpens([](QWidget& dialog) {
        expectSoundTree(dialog);
        qobject_cast<QDialog*>(&dialog)->reject();
    });
    services.inputBox("Please enter your name :", "Your name please~~");
}

}  // namespace
}  // namespace zarvo
