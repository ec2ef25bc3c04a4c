#include "controls/drop_down_list.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "qt_printers.h"
#include "window_driver.h"

namespace zarvo {
namespace {

class DropDownListTest : public ::testing::Test {
protected:
    DropDownListTest()
    {
        list.addItemAt(0, QStringLiteral("Black"));
        list.addItemAt(1, QStringLiteral("White"));
        // Both children start at the page's corner; without the move the line edit would lie over
        // the list.
        other.move(0, 40);
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    // Declared ahead of its children so that it is destroyed after them; a parent destroyed first
    // would delete widgets that are members here.
    QWidget page;
    DropDownList list {QStringLiteral("Play As..."), &page};
    QLineEdit other {&page};
    // The spies exist before the constructor's body runs, so they also record anything emitted
    // while the two items are added.
    QSignalSpy clicks {&list, &DropDownList::Click};
    QSignalSpy changes {&list, &DropDownList::Change};
};

TEST_F(DropDownListTest, AddingItemsSelectsNothingAndKeepsTheInitialText)
{
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.selectedPosition(), -1);
    EXPECT_EQ(list.currentText(), QStringLiteral("Play As..."));
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(DropDownListTest, PickingWithTheMouseRaisesClick)
{
    testing::pick(list, 1);
    EXPECT_EQ(list.selectedPosition(), 1);
    EXPECT_EQ(clicks.count(), 1);
    testing::pick(list, 1);  // the same item again
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(DropDownListTest, PickingWithTheKeyboardRaisesClick)
{
    list.setFocus();
    // With nothing selected, Down goes from -1 to the first item, 0.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.selectedPosition(), 0);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(DropDownListTest, TheWheelPicksNothingInAListWithoutTheFocus)
{
    // The pass without a selection has to come first, because the pick made for 0 stays.
    for (const int selected : {-1, 0}) {
        SCOPED_TRACE(selected);
        if (selected >= 0)
            testing::pick(list, selected);
        // The pick raises a Click of its own, so the wheel is measured from the count after it.
        const int clicksBefore = static_cast<int>(clicks.count());
        other.setFocus();
        testing::wheelOver(list, 1);
        // A list at 0 that took both steps would go to 1 and back to 0; the position would look
        // untouched, but the Click count would not.
        testing::wheelOver(list, -1);
        EXPECT_EQ(list.selectedPosition(), selected);
        EXPECT_EQ(clicks.count(), clicksBefore);
        EXPECT_TRUE(other.hasFocus());
    }
}

TEST_F(DropDownListTest, TheWheelPicksTheNextItemInAFocusedList)
{
    testing::pick(list, 0);
    list.setFocus();
    testing::wheelOver(list, 1);
    EXPECT_EQ(list.selectedPosition(), 1);
    // One Click from the pick and one from the wheel.
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(DropDownListTest, SettingThePositionRaisesClickAtOnceAlsoWhenUnchanged)
{
    // Neither an item nor the -1 of no selection, so a handler that never ran would be noticed.
    // Reading the position inside the handler shows that it is already set when Click goes out.
    int positionSeen = -2;
    QObject::connect(&list, &DropDownList::Click, [&] { positionSeen = list.selectedPosition(); });
    list.setSelectedPosition(0);
    EXPECT_EQ(positionSeen, 0);
    list.setSelectedPosition(0);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(DropDownListTest, TypingAnItemsTextChoosesNothing)
{
    struct Case {
        const char* name;
        Qt::Key finish;
    };
    for (const Case& c : {Case {"Return", Qt::Key_Return}, Case {"Tab", Qt::Key_Tab}}) {
        SCOPED_TRACE(c.name);
        list.setFocus();
        // The first letter then replaces the whole text: the initial one in the first pass, the
        // "White" left by the first pass in the second.
        list.lineEdit()->selectAll();
        QTest::keyClicks(list.lineEdit(), QStringLiteral("White"));
        QTest::keyClick(list.lineEdit(), c.finish);
        // Takes the focus away after Return too, so both passes cover leaving the field as well as
        // the key.
        other.setFocus();
        // The text equals item 1's exactly, yet it is neither matched to that item nor added as a
        // third one.
        EXPECT_EQ(list.selectedPosition(), -1);
        EXPECT_EQ(list.count(), 2);
        EXPECT_EQ(list.currentText(), QStringLiteral("White"));
    }
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(changes.count(), 10);  // one per character typed
}

// Typing in a cleared field shows what was typed and nothing else: no completer, on the list or
// on its field, fills in an item's text, which would look chosen though nothing was.
TEST_F(DropDownListTest, TypingShowsNoItemAsThoughChosen)
{
    EXPECT_EQ(list.completer(), nullptr);
    EXPECT_EQ(list.lineEdit()->completer(), nullptr);
    list.setFocus();
    list.lineEdit()->clear();
    QTest::keyClicks(list.lineEdit(), QStringLiteral("W"));
    EXPECT_EQ(list.lineEdit()->text(), QStringLiteral("W"));
    EXPECT_FALSE(list.lineEdit()->hasSelectedText());
    EXPECT_EQ(list.selectedPosition(), -1);
}

// Tabbed into, the field selects nothing, so that the next pick has no selection to clear and a
// screen reader says only the item.
TEST_F(DropDownListTest, TabbingIntoTheListSelectsNothingInItsField)
{
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QWidget::setTabOrder(&other, &list);
    other.setFocus();
    QTest::keyClick(&other, Qt::Key_Tab);
    ASSERT_TRUE(list.hasFocus());
    EXPECT_FALSE(list.lineEdit()->hasSelectedText()) << list.lineEdit()->selectedText().toStdString();
}

// A popup opened before any screen reader asked for it is named after its list all the same, with
// the mouse or with the keyboard.
TEST(DropDownListPopup, IsNamedAfterItsListHoweverItFirstOpens)
{
    struct Case {
        const char* name;
        bool withTheMouse;
    };
    for (const Case& c : {Case {"Mouse", true}, Case {"Keyboard", false}}) {
        SCOPED_TRACE(c.name);
        QWidget page;
        DropDownList list(QStringLiteral("Play As..."), &page);
        list.addItemAt(0, QStringLiteral("Black"));
        list.setAccessibleName(QStringLiteral("Colour you play"));
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        if (c.withTheMouse) {
            QStyleOptionComboBox option;
            option.initFrom(&list);
            const QRect arrow
                = list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &list);
            QTest::mouseClick(&list, Qt::LeftButton, {}, arrow.center());
        } else {
            list.setFocus();
            QTest::keyClick(&list, Qt::Key_F4);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return list.view()->isVisible(); }));
        EXPECT_EQ(list.view()->accessibleName(), QStringLiteral("Colour you play"));
        list.hidePopup();
    }
}

// Texts wider than the field, as with a large default font: whatever the program or a pick puts
// in the field is shown from its first character.
TEST(DropDownListField, ShowsTheStartOfAWideText)
{
    const QFont standard = QApplication::font();
    QFont large = standard;
    large.setPointSizeF(standard.pointSizeF() * 1.6);
    // Set before the widgets are made, so that they are built and laid out with the large font.
    QApplication::setFont(large);
    QWidget page;
    DropDownList list(QStringLiteral("No. of Players..."), &page);
    list.resize(121, 20);
    list.addItemAt(0, QStringLiteral("Single player against the computer"));
    list.addItemAt(1, QStringLiteral("Two players at one window"));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const auto expectStartShown = [&list](const char* when) {
        SCOPED_TRACE(when);
        list.grab();  // the field scrolls to its cursor when it paints
        // Guards the checks below: a text that fitted the field would show its start wherever the
        // cursor stood.
        EXPECT_GT(list.lineEdit()->fontMetrics().horizontalAdvance(list.currentText()), list.lineEdit()->width());
        EXPECT_EQ(list.lineEdit()->cursorPosition(), 0);
        EXPECT_LT(list.lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 8);
    };
    expectStartShown("initial text");
    testing::pick(list, 1);
    expectStartShown("picked");
    list.setSelectedPosition(0);
    expectStartShown("set by the program");
    // The removed item's text stays in the field, so there is still a wide text to check.
    list.removeItemAt(0);
    expectStartShown("selected item removed");
    // The font belongs to the whole application and would otherwise carry over into later tests.
    QApplication::setFont(standard);
}

// Until its place is filled again: then the new item is the selected one and the field shows it,
// not the removed item's text.
TEST_F(DropDownListTest, RemovingTheSelectedItemLeavesNoSelectionUntilItsPlaceIsFilled)
{
    list.setSelectedPosition(1);
    list.removeItemAt(1);
    EXPECT_EQ(list.selectedPosition(), -1);
    EXPECT_EQ(list.currentText(), QStringLiteral("White"));
    list.addItemAt(1, QStringLiteral("Grey"));
    EXPECT_EQ(list.selectedPosition(), 1);
    EXPECT_EQ(list.currentText(), QStringLiteral("Grey"));
    EXPECT_EQ(list.lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(clicks.count(), 1);  // only the one from setting the position
}

TEST_F(DropDownListTest, AnItemAddedElsewhereSelectsNothing)
{
    // After the removal only Black is left; Grey goes in at 0 and pushes Black to 1. The emptied
    // place is thus occupied again, but by an item that moved there, and that must not select it.
    list.setSelectedPosition(1);
    list.removeItemAt(1);
    list.addItemAt(0, QStringLiteral("Grey"));
    EXPECT_EQ(list.selectedPosition(), -1);
    EXPECT_EQ(list.currentText(), QStringLiteral("White"));
}

TEST_F(DropDownListTest, RemovingAnotherItemKeepsTheSelection)
{
    list.setSelectedPosition(0);
    list.removeItemAt(1);
    EXPECT_EQ(list.selectedPosition(), 0);
    EXPECT_EQ(list.currentText(), QStringLiteral("Black"));
}

}  // namespace
}  // namespace zarvo
