// The Preview1 program on the real Qt dialogs.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "modal_driver.h"
#include "preview1_window.h"
#include "qt_printers.h"
#include "qt_services.h"

namespace zarvo {
namespace {

using testing::whenDialogOpens;

TEST(Preview1Program, StepMessagesOnTheRealBox)
{
    QtServices services(QStringLiteral("Draft1"));
    Preview1Window window(services);
    testing::startPreview(window, "optBlack");

    QStringList shown;
    std::function<void(QWidget&)> answer = [&](QWidget& dialog) {
        auto& box = *qobject_cast<QMessageBox*>(&dialog);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Draft1"));
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        shown << box.text();
        if (shown.size() < 3)
            whenDialogOpens(answer);
        box.button(QMessageBox::Ok)->click();
    };
    whenDialogOpens(answer);
    QTest::mouseClick(window.cell(43), Qt::LeftButton);
    EXPECT_EQ(shown,
        (QStringList {QStringLiteral("Index_loop : 44 xy : 1"), QStringLiteral("Index_loop : 45 xy : 1"),
            QStringLiteral("Index_loop : 54 xy : 11")}));
}

}  // namespace
}  // namespace zarvo
