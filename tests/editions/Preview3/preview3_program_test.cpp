// The Preview3 program on the real Qt dialogs.
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include "modal_driver.h"
#include "preview3_window.h"
#include "qt_printers.h"
#include "start/qt_services.h"

namespace zarvo {
namespace {

using testing::typeAndAccept;
using testing::whenDialogOpens;

// Drives one window through two name prompts and the About box, each opened from the menu. Each
// handler is set before its trigger, since the modal dialog holds up the code after the trigger
// until the handler closes it. The steps share the window's state, so their order matters.
TEST(Preview3Program, SecondNameThroughTheRealDialog)
{
    QtServices services(QStringLiteral("Zarvo Chess"));
    Preview3Window window(services);
    testing::openWithName(window, QStringLiteral("Ann"));

    whenDialogOpens([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Senond Player's name please~~"));
        EXPECT_EQ(qobject_cast<QInputDialog*>(&dialog)->labelText(),
            QStringLiteral("Please enter the second player's name (Leave blank to change back to Single if "
                           "you choose it wrongly)"));
        // The ampersand and tags must reach the state as typed, neither escaped nor stripped.
        typeAndAccept(dialog, QStringLiteral("Bo & <i>Cy</i>"));
    });
    window.menuItem("mnuTwoPlayers")->trigger();
    EXPECT_EQ(window.state().SecondPlayerName, "Bo & <i>Cy</i>");
    EXPECT_FALSE(window.state().SinglePlayer);

    // Cancelling starts from two-player mode, so the checks below see both the name and the flag
    // change back.
    whenDialogOpens([](QWidget& dialog) { qobject_cast<QDialog*>(&dialog)->reject(); });
    window.menuItem("mnuTwoPlayers")->trigger();
    EXPECT_EQ(window.state().SecondPlayerName, "Computer");
    EXPECT_TRUE(window.state().SinglePlayer);

    whenDialogOpens([](QWidget& dialog) {
        auto& box = *qobject_cast<QMessageBox*>(&dialog);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("About ..."));
        // Three pieces mean exactly two line breaks; an empty line would count too.
        EXPECT_EQ(box.text().split(u'\n').size(), 3);
        box.button(QMessageBox::Ok)->click();
    });
    window.menuItem("mnuAbout_About")->trigger();
}

}  // namespace
}  // namespace zarvo
