// Each program's About box on the real message box, on the screen widths the test list runs it at
// (1024 and 1920 pixels): the first preview's, one line of text, is drawn on one line.
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "modal_driver.h"
#include "preview1_window.h"
#include "qt_printers.h"
#include "start/qt_services.h"
#include "window/credits.h"

namespace zarvo {
namespace {

TEST(AboutBox, TheFirstPreviewsIsOneLine)
{
    ASSERT_GE(QGuiApplication::primaryScreen()->geometry().width(), 1024) << "run on a screen of 1024 pixels or more";
    QtServices services(QStringLiteral("Draft1"));
    Preview1Window window(services);
    testing::openWithName(window, QStringLiteral("Ann"));
    int lines = 0;
    QString read;
    testing::whenDialogOpens([&](QWidget& dialog) {
        auto& box = *qobject_cast<QMessageBox*>(&dialog);
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        lines = label->height() / label->fontMetrics().lineSpacing();
        read = label->text();
        box.button(QMessageBox::Ok)->click();
    });
    window.menuItem("mnuAbout_About")->trigger();
    EXPECT_EQ(lines, 1);
    // The same words, as a person reads them.
    EXPECT_EQ(read.replace(QChar(0x00A0), u' ').remove(QChar(0x2060)), QString::fromStdString(aboutText("   ")));
}

}  // namespace
}  // namespace zarvo
