// The Preview2 program on the real Qt dialogs.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "controls/drop_down_list.h"
#include "modal_driver.h"
#include "preview2_window.h"
#include "qt_printers.h"
#include "start/qt_services.h"
#include "window_driver.h"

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

// The full-board result on the real box: the clock goes on ticking behind it for two seconds and
// more, and it stays the only box.
TEST(Preview2Program, TheClockTicksBehindTheRealResultBox)
{
    QtServices services(QStringLiteral("Draft1"));
    Preview2Window window(services);
    testing::startPreview(window, "optBlack");
    testing::Pieces full;
    for (int cell = 0; cell < kCellCount; ++cell)
        (cell < 60 ? full.black : full.white).push_back(cell);
    testing::placeOnCells(window, full);

    int boxesSeen = 0;
    whenDialogOpens([&](QWidget& dialog) {
        auto& box = *qobject_cast<QMessageBox*>(&dialog);
        EXPECT_EQ(box.text(), QStringLiteral("You Win !"));
        auto* now = window.control<QLineEdit>("txtNow");
        for (int tick = 0; tick < 2; ++tick) {
            const QString shown = now->text();
            EXPECT_TRUE(QTest::qWaitFor([&] { return now->text() != shown; }, 2500)) << "the clock stopped";
        }
        const QWidgetList windows = QApplication::topLevelWidgets();
        boxesSeen = static_cast<int>(std::ranges::count_if(
            windows, [](QWidget* widget) { return qobject_cast<QMessageBox*>(widget) && widget->isVisible(); }));
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxesSeen > 0; }, 8000));
    EXPECT_EQ(boxesSeen, 1);
}

// The tick that finds the board full writes the score lines only once its box is closed: on the
// real timer and the real box, the lines still show the last counts when the box opens.
TEST(Preview2Program, TheTickThatOpensTheResultBoxWritesTheScoresAfterIt)
{
    QtServices services(QStringLiteral("Draft1"));
    Preview2Window window(services);
    testing::startPreview(window, "optBlack");
    testing::tick(window);
    const auto line = [&](const char* label) { return testing::readable(window.control<QLabel>(label)->text()); };
    ASSERT_EQ(line("lblScorePlayer"), QStringLiteral("Ann : 2"));
    testing::Pieces full;
    for (int cell = 0; cell < kCellCount; ++cell)
        (cell < 60 ? full.black : full.white).push_back(cell);
    testing::placeOnCells(window, full);

    bool closed = false;
    whenDialogOpens([&](QWidget& dialog) {
        EXPECT_EQ(line("lblScorePlayer"), QStringLiteral("Ann : 2"));
        EXPECT_EQ(line("lblScoreComputer"), QStringLiteral("Computer : 2"));
        qobject_cast<QMessageBox*>(&dialog)->button(QMessageBox::Ok)->click();
        closed = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 8000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return line("lblScorePlayer") == QStringLiteral("Ann : 60"); }, 100));
    EXPECT_EQ(line("lblScoreComputer"), QStringLiteral("Computer : 40"));
}

}  // namespace
}  // namespace zarvo
