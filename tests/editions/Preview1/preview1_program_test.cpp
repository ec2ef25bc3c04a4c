// The Preview1 program on the real Qt dialogs.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "modal_driver.h"
#include "preview1_window.h"
#include "qt_printers.h"
#include "start/qt_services.h"

namespace zarvo {
namespace {

using testing::whenDialogOpens;

TEST(Preview1Program, StepMessagesOnTheRealBox)
{
    QtServices services(QStringLiteral("Draft1"));
    Preview1Window window(services);
    testing::startPreview(window, "optBlack");

    QStringList shown;
    // A std::function, since the handler has to pass itself on again for the next box; it captures
    // itself by reference, so it must stay alive until the click below returns.
    std::function<void(QWidget&)> answer = [&](QWidget& dialog) {
        auto& box = *qobject_cast<QMessageBox*>(&dialog);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Draft1"));
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        shown << box.text();
        // Armed before Ok is pressed, because the next box opens within the same cell click once
        // this one closes. After the third box no handler is left waiting.
        if (shown.size() < 3)
            whenDialogOpens(answer);
        box.button(QMessageBox::Ok)->click();
    };
    whenDialogOpens(answer);
    QTest::mouseClick(window.cell(43), Qt::LeftButton);
    // From 43 the steps of 1 reach 44 and 45, and the step of 11 reaches 54, one row down and one
    // column right.
    EXPECT_EQ(shown,
        (QStringList {QStringLiteral("Index_loop : 44 xy : 1"), QStringLiteral("Index_loop : 45 xy : 1"),
            QStringLiteral("Index_loop : 54 xy : 11")}));
}

// A screen reader's press on another cell while a step box is open starts no walk inside it.
TEST(Preview1Program, AScreenReadersPressWaitsWhileAStepBoxIsOpen)
{
    QtServices services(QStringLiteral("Draft1"));
    Preview1Window window(services);
    testing::startPreview(window, "optBlack");
    int boxes = 0;
    whenDialogOpens([&](QWidget& dialog) {
        ++boxes;
        // Pressed through the accessibility interface, because the modal box keeps mouse input
        // from the window behind it.
        QAccessible::queryAccessibleInterface(window.cell(43))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // Gives a queued press its chance to run now: a box opened by it would become the active
        // modal widget.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        qobject_cast<QMessageBox*>(&dialog)->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(window.cell(46), Qt::LeftButton);  // one step: 45, then the line is taken
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(window.cell(43)->text(), QString());
    EXPECT_EQ(window.cell(46)->text(), QStringLiteral("\u25CF"));
}

}  // namespace
}  // namespace zarvo
