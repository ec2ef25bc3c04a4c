/*
 * Drives the window through its menu commands and clock ticks, with scripted services in place of
 * real dialogs and a real clock. A test opens the window with a name, sets up a game where it
 * needs one, issues a command or a tick, and then reads captions, menu marks and game state. The
 * date, the time and the expected dialogs belong to state shared with the window, so they must be
 * set before the step that uses them. Score lines and clock boxes are compared after an explicit
 * tick, because moves alone do not rewrite them.
 */
#include "final_window.h"
#include "painting.h"
#include "window/credits.h"
#include "window_fixture.h"

namespace zarvo {
namespace {

using namespace testing;
using Commands = WindowFixture<FinalWindow>;

TEST_F(Commands, TickWritesTheClockAndTheScoreLines)
{
    start("Anonymous");
    // Both texts are set before the tick, which copies them into the boxes exactly as the services
    // give them.
    services.date = QStringLiteral("22.12.26");
    services.time = QStringLiteral("13:05:06");
    tick(window);
    EXPECT_EQ(box("txtDate"), QStringLiteral("22.12.26"));
    EXPECT_EQ(box("txtTime"), QStringLiteral("13:05:06"));
    EXPECT_EQ(caption("lblScorePlayer"), QStringLiteral("Anonymous : 2"));
    EXPECT_EQ(caption("lblScoreComputer"), QStringLiteral("Computer : 2"));
}

// The clicks are those made by hand. Against the computer its replies fall between them and are
// not listed; with two players the clicks alternate between the sides.
struct ScoreCase {
    const char* name;
    int colour;
    bool twoPlayers;
    std::vector<int> clicks;
    const char* playerLine;
    const char* otherLine;
};

class ScoreLines : public Commands, public ::testing::WithParamInterface<ScoreCase> { };

// Each line counts its own side's pieces; only the tick after the clicks shows them.
TEST_P(ScoreLines, PairEachNameWithItsColour)
{
    const ScoreCase& c = GetParam();
    start();
    choose("cobSelectColours", c.colour);
    if (c.twoPlayers)
        chooseTwoPlayers("Bo");
    else
        choose("cobPlayers", kSingle);
    choose("cobwhoFirst", kFirstPlayer);
    pressStart();
    for (const int cell : c.clicks)
        clickCell(window, cell);
    // The label still has its designed text, although the player is called Ann and pieces have
    // been turned.
    EXPECT_EQ(caption("lblScorePlayer"), QStringLiteral("Player : 2"));
    tick(window);
    EXPECT_EQ(caption("lblScorePlayer"), QString::fromUtf8(c.playerLine));
    EXPECT_EQ(caption("lblScoreComputer"), QString::fromUtf8(c.otherLine));
}

// In the third case black 46 turns 45, which makes 4 black and leaves white only 54. In the
// fourth, white ends on 43, 44, 45, 53, 54 and 63, and black keeps only 55.
INSTANTIATE_TEST_SUITE_P(Commands, ScoreLines,
    ::testing::Values(
        // Black 46 turns 45; the computer's white 34 turns 44: 3 black, 3 white.
        ScoreCase {"BlackAgainstTheComputer", kBlack, false, {46}, "Ann : 3", "Computer : 3"},
        // White 43, black 33 back; white 34, and black 35 turns 45 and 34: 3 white, 5 black.
        ScoreCase {"WhiteAgainstTheComputer", kWhite, false, {43, 34}, "Ann : 3", "Computer : 5"},
        ScoreCase {"TwoPlayersAnnOnBlack", kBlack, true, {46}, "Ann : 4", "Bo : 1"},
        // Ann's white 43, Bo's black 53, Ann's white 63 turning 53 and 54; Bo is to move.
        ScoreCase {"TwoPlayersAnnOnWhite", kWhite, true, {43, 53, 63}, "Ann : 6", "Bo : 1"}),
    CaseName {});

TEST_F(Commands, AnUnchangedTickRepaintsNothing)
{
    start();
    // The first tick does change the texts. Its repaints are worked off before the counter is
    // installed, so they are not counted.
    tick(window);
    QCoreApplication::processEvents();
    const QString time = box("txtTime");
    const auto* label = window.control<QLabel>("lblScorePlayer");
    EventCounter counter(QEvent::Paint);
    // A QPlainTextEdit paints its text on its viewport, so the filter has to sit there to see the
    // clock boxes repaint; the labels paint on themselves.
    for (QWidget* widget : {window.control<QWidget>("lblScorePlayer"), window.control<QWidget>("lblScoreComputer"),
             window.control<QPlainTextEdit>("txtDate")->viewport(),
             window.control<QPlainTextEdit>("txtTime")->viewport()})
        widget->installEventFilter(&counter);
    tick(window);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.count, 0);
    EXPECT_EQ(box("txtTime"), time);
    EXPECT_EQ(readable(label->text()), QStringLiteral("Ann : 2"));

    services.time = QStringLiteral("01:02:04");  // the next second does repaint
    tick(window);
    QCoreApplication::processEvents();
    EXPECT_GT(counter.count, 0);
}

TEST_F(Commands, NewResetsTheBoardAndKeepsThePanels)
{
    start();
    chooseTwoPlayers("Bo");
    choose("cobSelectColours", kBlack);
    choose("cobwhoFirst", kFirstPlayer);
    pressStart();
    clickCell(window, 46);
    command("mnuGame_New");
    EXPECT_EQ(captionPieces(window), (Pieces {{44, 55}, {45, 54}}));
    // A hundred cells less the four opening pieces.
    EXPECT_EQ(state().EmptyCount, 96);
    EXPECT_TRUE(state().SinglePlayer);  // a new game is against the computer
    // The list and the menu mark still say two players while the state already says one: the
    // command resets the game, not the choices on show.
    EXPECT_EQ(list("cobPlayers").currentText(), QStringLiteral("Two"));
    EXPECT_TRUE(marked("mnuTwoPlayers"));
    EXPECT_TRUE(boardEnabled());
    EXPECT_FALSE(startButton().isEnabled());
    EXPECT_FALSE(state().BlackToMove);  // white was to move when the game stopped
    tick(window);
    EXPECT_EQ(caption("lblScoreComputer"), QStringLiteral("Computer : 2"));
    // White on 43 encloses 44 against 45. Black could not play there, since 44 is its own piece,
    // so the white caption proves that the turn was kept.
    clickCell(window, 43);
    EXPECT_EQ(window.cell(43)->text(), QStringLiteral("○"));
}

TEST_F(Commands, ExitAskedNoChangesNothing)
{
    start();
    startGame(kBlack, kSingle, kFirstPlayer);
    clickCell(window, 46);
    const Pieces before = captionPieces(window);
    // The expected question and its answer are queued before the command, which asks and gets its
    // reply within the call.
    script.expect(message("Are you sure ?", "Really Exit ?", MessageIcon::Warning, MessageButtons::YesNo), kReplyNo);
    command("mnuGame_Exit");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(captionPieces(window), before);
}

TEST_F(Commands, ExitAskedYesClosesTheWindow)
{
    start();
    script.expect(message("Are you sure ?", "Really Exit ?", MessageIcon::Warning, MessageButtons::YesNo), kReplyYes);
    command("mnuGame_Exit");
    EXPECT_FALSE(window.isVisible());
    // Exit closes the window itself and does not ask the services to end the program.
    EXPECT_FALSE(script.programEnded());
}

TEST_F(Commands, CloseBoxClosesAtOnce)
{
    start();
    // Closing the window directly skips the question that the Exit command asks.
    window.close();  // no dialog is expected
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Commands, TimeAndDateHidesAndShowsBothClockBoxes)
{
    start();
    command("mnuTimeAndDate");
    EXPECT_FALSE(marked("mnuTimeAndDate"));
    // The two boxes lie inside this frame, and a child of a hidden widget is not visible either.
    EXPECT_FALSE(window.control<QWidget>("fraTimeAndDate")->isVisible());
    EXPECT_FALSE(window.control<QWidget>("txtDate")->isVisible());
    EXPECT_FALSE(window.control<QWidget>("txtTime")->isVisible());
    services.time = QStringLiteral("10:11:12");
    tick(window);
    EXPECT_EQ(box("txtTime"), QStringLiteral("10:11:12"));  // still written while hidden
    command("mnuTimeAndDate");
    EXPECT_TRUE(marked("mnuTimeAndDate"));
    EXPECT_TRUE(window.control<QWidget>("txtTime")->isVisible());
}

TEST_F(Commands, AboutShowsThreeLinesJoinedByCarriageReturns)
{
    start();
    // The scripted services receive the text as the program passes it, so the carriage returns are
    // still there; the real services turn them into line feeds.
    script.expect(message("Zarvo Chess by the Zarvo Chess team\rE-Mail : team@zarvo-chess.example\r"
                          "Written for the Zarvo Chess desktop games project.",
        "About ...", MessageIcon::Information, MessageButtons::Ok));
    command("mnuAbout_About");
}

}  // namespace
}  // namespace zarvo
