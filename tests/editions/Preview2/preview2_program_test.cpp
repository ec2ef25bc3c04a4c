// The Preview2 program on the real Qt dialogs.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "drop_down_list.h"
#include "modal_driver.h"
#include "preview2_window.h"
#include "qt_printers.h"
#include "qt_services.h"

namespace zarvo {
namespace {

using testing::whenDialogOpens;

TEST(Preview2Program, BoxesWithoutATitleShowDraft1)
{
    QtServices services(QStringLiteral("Draft1"));
    Preview2Window window(services);
    testing::openWithName(window, QStringLiteral("Ann"));

    auto* colours = window.control<DropDownList>("comSelectColours");
    colours->setCurrentIndex(0);
    whenDialogOpens([](QWidget& dialog) {
        auto& box = *qobject_cast<QMessageBox*>(&dialog);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Draft1"));
        EXPECT_EQ(box.text(), QStringLiteral("black!"));
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        box.button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(colours->lineEdit(), Qt::Key_A);
}

}  // namespace
}  // namespace zarvo
