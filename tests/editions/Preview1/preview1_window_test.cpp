/*
 * Covers the first preview's window: how it differs from the second preview, its tab order, and
 * play by clicks. A game here needs just a name and a colour option, then the start button. Each
 * click on a cell can open step boxes, so their messages are queued before the click. The board is
 * read back through the cell captions, the scores through the labels after a clock tick.
 */
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include "named.h"
#include "preview1_window.h"
#include "window_fixture.h"

namespace zarvo::testing {
namespace {

class Preview1 : public WindowFixture<Preview1Window> {
protected:
    // Brings the window to the point where cells take clicks: name, colour option, start button,
    // in that order, because the button is disabled until an option is chosen.
    void startWith(std::string_view option)
    {
        start();
        QTest::mouseClick(window.control<QRadioButton>(option), Qt::LeftButton);
        pressStart();
    }
    // Queues one step box, with the cell looked at and the index step that led there. Call it once
    // for each step, in order, before the click.
    void expectStep(int scan, int d)
    {
        script.expect(message("Index_loop : " + std::to_string(scan) + " xy : " + std::to_string(d), "",
            MessageIcon::None, MessageButtons::Ok));
    }
};

TEST_F(Preview1, WindowDiffersFromTheSecondPreviewAsDesigned)
{
    EXPECT_EQ(window.control<QGroupBox>("fraChoose")->title(), QStringLiteral("Please Choose One"));
    EXPECT_EQ(startButton().text(), QStringLiteral("Choose an option at above~"));
    EXPECT_EQ(window.control<QWidget>("fraTimeAndDate")->geometry(), QRect(424, 280, 185, 81));
    for (const auto& [name, geometry] :
        {std::pair {"txtTime", QRect(16, 16, 153, 25)}, std::pair {"txtDate", QRect(16, 48, 153, 25)}}) {
        SCOPED_TRACE(name);
        auto* box = window.control<QLineEdit>(name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget()->objectName(), QStringLiteral("fraTimeAndDate"));
        EXPECT_EQ(box->geometry(), geometry);
        EXPECT_TRUE(box->isReadOnly());
        // The alignment also carries a vertical flag, so only the horizontal part is compared.
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_EQ(box->font().families().value(0), QStringLiteral("Times New Roman"));
        // 21 pixels at 96 dpi: 15.75 * 96 / 72.
        EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 15.75);
        EXPECT_TRUE(box->font().bold());
    }
    for (const char* absent :
        {"txtNow", "comSelectColours", "comPlayFirstOrSecond", "mnuPlayers", "mnuSinglePlayer", "mnuTwoPlayers"})
        EXPECT_FALSE(hasNamed(window, absent)) << absent;
    // Unchanged from the second preview.
    EXPECT_EQ(window.centralWidget()->size(), QSize(625, 450));
    EXPECT_EQ(window.control<QWidget>("optBlack")->geometry(), QRect(432, 48, 153, 33));
    EXPECT_EQ(window.control<QWidget>("cmdStartgame")->geometry(), QRect(424, 144, 185, 25));

    QStringList menus;
    for (const QAction* menu : window.menuBar()->actions())
        menus << menu->menu()->objectName() + u' ' + menu->text();
    EXPECT_EQ(menus,
        (QStringList {QStringLiteral("mnuGame &Game"), QStringLiteral("mnuSetting &Setting"),
            QStringLiteral("mnuAbout &About")}));
    EXPECT_TRUE(marked("mnuTimeAndDate"));
    EXPECT_EQ(item("mnuAbout_About").text(), QStringLiteral("&About this game"));
}

TEST_F(Preview1, FocusFollowsTheTabPositions)
{
    const QStringList expected = QStringList {QStringLiteral("txtTime"), QStringLiteral("cmdStartgame"),
                                     QStringLiteral("optWhite"), QStringLiteral("txtDate"), QStringLiteral("optBlack")}
        + cellsDownward();
    EXPECT_EQ(focusOrder(*window.control<QWidget>("txtTime"), expected), expected);
}

TEST_F(Preview1, TabVisitsEveryStopInOrder)
{
    start();
    window.activateWindow();
    // Tab moves the focus only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto& time = *window.control<QWidget>("txtTime");
    const QStringList options = {QStringLiteral("optWhite"), QStringLiteral("txtDate"), QStringLiteral("optBlack")};
    // The start button is missing from this round: it is disabled until an option is chosen, and
    // Tab passes over disabled controls. The next round has it as a fifth stop.
    EXPECT_EQ(tabbedThrough(time, 4), options + QStringList {QStringLiteral("txtTime")});
    QTest::mouseClick(window.control<QRadioButton>("optWhite"), Qt::LeftButton);
    EXPECT_EQ(tabbedThrough(time, 5),
        QStringList {QStringLiteral("cmdStartgame")} + options + QStringList {QStringLiteral("txtTime")});
    pressStart();
    // Once the game has started the button is disabled again and the cells are enabled, so the
    // stop after optBlack is the last cell, 99.
    EXPECT_EQ(tabbedThrough(time, 4), options + QStringList {QStringLiteral("cmdChess(99)")});
}

TEST_F(Preview1, LoadIsTheNamePromptAlone)
{
    start();
    EXPECT_EQ(state().PlayerName, "Ann");
    EXPECT_EQ(captionPieces(window), (Pieces {{44, 55}, {45, 54}}));
    EXPECT_FALSE(boardEnabled());
}

TEST_F(Preview1, EveryClickPlacesTheChosenColour)
{
    startWith("optWhite");
    EXPECT_EQ(shownCaption(startButton()), QStringLiteral("Ann, Click to play NOW !"));
    expectStep(44, 1);
    clickCell(window, 43);
    expectStep(45, -11);  // its own piece, passed over
    expectStep(55, -1);
    // The white piece on 45 has only the empty 34 behind it, so that line takes nothing. Black on
    // 55 stands between 56 and the white 54 and is turned, which leaves no black piece. Both
    // clicks place white, as the colours don't alternate here.
    clickCell(window, 56);
    EXPECT_EQ(captionPieces(window), (Pieces {{}, {43, 44, 45, 54, 55, 56}}));
    EXPECT_FALSE(state().BlackToMove);
}

TEST_F(Preview1, OccupiedCellAndNewChangeNothing)
{
    startWith("optBlack");
    expectStep(45, -1);
    clickCell(window, 46);
    const Pieces played = captionPieces(window);
    clickCell(window, 44);  // occupied: no message
    // Runs with no message queued and leaves the board as played.
    command("mnuGame_New");
    EXPECT_EQ(captionPieces(window), played);
}

TEST_F(Preview1, TickCountsButNeverJudges)
{
    startWith("optBlack");
    Pieces full;
    // Cells 0 to 69 are black and 70 to 99 white: a full board with a clear winner. No message is
    // queued, so a result box would fail the script.
    for (int cell = 0; cell < kCellCount; ++cell)
        (cell < 70 ? full.black : full.white).push_back(cell);
    placeOnCells(window, full);
    services.date = QStringLiteral("22.12.26");
    services.time = QStringLiteral("13:05:06");
    tick(window);
    tick(window);
    EXPECT_EQ(box("txtDate"), QStringLiteral("22.12.26"));
    EXPECT_EQ(box("txtTime"), QStringLiteral("13:05:06"));
    EXPECT_EQ(caption("lblScorePlayer"), QStringLiteral("Ann : 70"));
    EXPECT_EQ(caption("lblScoreComputer"), QStringLiteral("Computer : 30"));
}

TEST_F(Preview1, AboutOnOneLine)
{
    start();
    script.expect(message("Zarvo Chess by the Zarvo Chess team   E-Mail : team@zarvo-chess.example   "
                          "Written for the Zarvo Chess desktop games project.",
        "About ...", MessageIcon::Information, MessageButtons::Ok));
    command("mnuAbout_About");
}

// The walk is told once its step boxes are closed.
TEST_F(Preview1, AScreenReaderIsToldWhatTheWalkDidAfterItsSteps)
{
    startWith("optBlack");
    expectStep(45, -1);
    clickCell(window, 46);
    clickCell(window, 0);  // beside no piece: no step, no move
    // Cell 46 is row 4, column 6 counted from 0, and is told counted from 1 as "5, 7". Black then
    // holds 44, 45, 46 and 55, white only 54, hence 4 and 1.
    const std::vector<Announcement> told {
        {named("Ann") + ", Click to play NOW !", 1}, {"Black 5, 7. Black 4, white 1.", 2}, {"Not a move.", 2}};
    EXPECT_EQ(script.announced(), told);
}

}  // namespace
}  // namespace zarvo::testing
