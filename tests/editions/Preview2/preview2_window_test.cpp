/*
 * Drives a Preview2Window with scripted message boxes and a settable clock, and checks its layout,
 * focus order, play, score lines and spoken phrases. A game is brought up in a fixed order:
 * start() loads the window with a name, an option button picks the colour and enables the start
 * button, and pressing that enables the board. A click changes the pieces at once, while the score
 * lines and the full-board result wait for tick(). Boxes must be announced to the script before
 * the action that opens them. Cells count from 0, row by row in tens, so 45 is spoken as row 5,
 * column 6.
 */
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QToolTip>

#include "case_name.h"
#include "controls/one_line_box.h"
#include "controls/wrapping_button.h"
#include "named.h"
#include "painting.h"
#include "preview2_window.h"
#include "start/locale_clock.h"
#include "window_fixture.h"

namespace zarvo::testing {
namespace {

class Preview2 : public WindowFixture<Preview2Window> {
protected:
    QRadioButton& option(std::string_view name) { return *window.control<QRadioButton>(name); }
    // A mouse click rather than setChecked(), which would emit toggled() but not clicked().
    void chooseColour(std::string_view name) { QTest::mouseClick(&option(name), Qt::LeftButton); }
    // Started with the given option button, the board enabled.
    void startWith(std::string_view optionName)
    {
        // The order matters: the start button is disabled until a colour is chosen, and the board
        // until the start button is pressed.
        start();
        chooseColour(optionName);
        pressStart();
    }
    // Queues one untitled box without an icon, answered with Ok. `whileOpen` runs while that box
    // is still open, so it can look at the window in the middle of the tick or key press that
    // opened it.
    void expectResult(const char* text, DialogScript::WhileOpen whileOpen = {})
    {
        script.expect(message(text, "", MessageIcon::None, MessageButtons::Ok), kReplyOk, std::move(whileOpen));
    }
};

TEST_F(Preview2, EveryControlAsDesigned)
{
    // The last column is false for the board frame and the start button alone, the two that begin
    // disabled.
    const ExpectedControl controls[] = {
        {"fraChess", "QGroupBox", "clientArea", {8, 16, 409, 425}, false},
        {"fraChoose", "QGroupBox", "clientArea", {424, 16, 185, 121}, true},
        {"optBlack", "zarvo::WrappingOptionButton", "clientArea", {432, 48, 153, 33}, true},
        {"optWhite", "zarvo::WrappingOptionButton", "clientArea", {432, 88, 153, 33}, true},
        {"cmdStartgame", "zarvo::WrappingButton", "clientArea", {424, 144, 185, 25}, false},
        {"fraScore", "QGroupBox", "clientArea", {424, 184, 185, 81}, true},
        {"lblScorePlayer", "QLabel", "fraScore", {16, 16, 153, 25}, true},
        {"lblScoreComputer", "QLabel", "fraScore", {16, 48, 153, 25}, true},
        {"fraTimeAndDate", "QGroupBox", "clientArea", {424, 280, 185, 57}, true},
        {"txtNow", "zarvo::OneLineBox", "fraTimeAndDate", {8, 24, 169, 25}, true},
        {"comSelectColours", "zarvo::DropDownList", "clientArea", {480, 368, 121, 20}, true},
        {"comPlayFirstOrSecond", "zarvo::DropDownList", "clientArea", {480, 392, 121, 20}, true},
    };
    for (const ExpectedControl& expected : controls)
        expectControl(window, expected);
    for (const char* absent : {"txtTime", "txtDate", "cobSelectColours", "cobPlayers", "cobwhoFirst"})
        EXPECT_FALSE(hasNamed(window, absent)) << absent;
    EXPECT_EQ(window.centralWidget()->size(), QSize(625, 450));
    // The option buttons lie over this frame but are its siblings, not its children, which is why
    // their positions above are given in the client area.
    EXPECT_EQ(window.control<QGroupBox>("fraChoose")->findChildren<QWidget*>().size(), 0);
    EXPECT_EQ(option("optBlack").text(), QStringLiteral("Play as BLACK (You First)"));
    EXPECT_EQ(option("optWhite").text(), QStringLiteral("Play as WHITE (Computer First)"));
    EXPECT_FALSE(option("optBlack").isChecked() || option("optWhite").isChecked());
    EXPECT_EQ(startButton().text(), QStringLiteral("Please choose the options above~"));
    EXPECT_EQ(list("comSelectColours").currentText(), QStringLiteral("Please select..."));
    EXPECT_EQ(list("comPlayFirstOrSecond").currentText(), QStringLiteral("Please select..."));
    auto* now = window.control<QLineEdit>("txtNow");
    EXPECT_TRUE(now->isReadOnly());
    // alignment() also carries vertical flags, so the horizontal part is masked out before
    // comparing.
    EXPECT_EQ(now->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(now->font().families().value(0), QStringLiteral("Times New Roman"));
    EXPECT_EQ(now->font().pointSize(), 12);
    EXPECT_TRUE(now->font().bold());
    const QObjectList stacking = window.centralWidget()->children();
    // Later siblings are drawn on top. Were the frame to come after the option buttons, it would
    // cover them and take their clicks.
    EXPECT_GT(stacking.indexOf(&option("optBlack")), stacking.indexOf(window.control<QWidget>("fraChoose")));
    // The last cell is nine steps from the first in both directions, so a wrong distance between
    // cells shows most here.
    EXPECT_EQ(window.cell(99)->geometry(), QRect(368, 376, 33, 33));
    EXPECT_EQ(window.menuBar()->actions().size(), 4);
    EXPECT_FALSE(marked("mnuSinglePlayer") || marked("mnuTwoPlayers"));
}

TEST_F(Preview2, CellsAndTheBoardAreSpoken)
{
    startWith("optBlack");
    // Black on 46 closes the line over 45 to 44, so 45 turns black and 54 stays white. Turns do
    // not alternate, so black moves again, and 53 is a move because 54 lies between it and the
    // black 55.
    clickCell(window, 46);
    const auto name = [this](int cell) {
        return QAccessible::queryAccessibleInterface(window.cell(static_cast<CellIndex>(cell)))
            ->text(QAccessible::Name);
    };
    EXPECT_EQ(name(45), QStringLiteral("Black, row 5, column 6"));
    EXPECT_EQ(name(54), QStringLiteral("White, row 6, column 5"));
    EXPECT_EQ(name(0), QStringLiteral("Empty, row 1, column 1"));
    EXPECT_EQ(name(53), QStringLiteral("Empty, a move, row 6, column 4"));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(window.control<QWidget>("fraChess"))
                     ->text(QAccessible::Description)
                     .isEmpty());
}

// The board's description is true for the second preview's rule: a piece may go over another.
TEST_F(Preview2, TheBoardIsDescribedWithItsOverwriteRule)
{
    const QString described
        = QAccessible::queryAccessibleInterface(window.control<QWidget>("fraChess"))->text(QAccessible::Description);
    EXPECT_FALSE(described.contains(QStringLiteral("Press an empty cell"))) << described.toStdString();
    EXPECT_TRUE(described.contains(QStringLiteral("an empty one or one from which a line of the other colour runs")))
        << described.toStdString();
}

TEST_F(Preview2, FocusFollowsTheTabPositions)
{
    // The whole focus chain, including the start button and the cells, although they are still
    // disabled here and Tab would skip them.
    const QStringList expected = QStringList {QStringLiteral("txtNow"), QStringLiteral("cmdStartgame")}
        + cellsDownward()
        + QStringList {QStringLiteral("optWhite"), QStringLiteral("optBlack"), QStringLiteral("comSelectColours"),
            QStringLiteral("comPlayFirstOrSecond")};
    EXPECT_EQ(focusOrder(*window.control<QWidget>("txtNow"), expected), expected);
}

// With the board frame disabled the cells drop out; each option button is a stop of its own,
// before a choice and after one.
TEST_F(Preview2, TabVisitsEveryStopInOrder)
{
    start();
    window.activateWindow();
    // Tab moves the focus only in an active window, so the key presses have to wait for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto& now = *window.control<QWidget>("txtNow");
    const QStringList afterNow = {QStringLiteral("optWhite"), QStringLiteral("optBlack"),
        QStringLiteral("comSelectColours"), QStringLiteral("comPlayFirstOrSecond"), QStringLiteral("txtNow")};
    // Five presses make one full round back to txtNow, so the second call starts where the first
    // did and must give the same list.
    EXPECT_EQ(tabbedThrough(now, 5), afterNow);
    EXPECT_EQ(tabbedThrough(now, 5), afterNow);
    chooseColour("optBlack");
    // Choosing a colour enables the start button, which becomes a sixth stop, directly after the
    // clock.
    EXPECT_EQ(tabbedThrough(now, 6), QStringList {QStringLiteral("cmdStartgame")} + afterNow);
}

TEST_F(Preview2, LoadPromptsThenFillsTheColourList)
{
    // setChecked() does not emit triggered(), so this sets the mark without running the menu
    // command; that is why TurnsAlternate is still 0 at the end.
    item("mnuTwoPlayers").setChecked(true);  // there is no Initialize to clear it
    start();
    EXPECT_EQ(items("comSelectColours"), (QStringList {QStringLiteral("Black"), QStringLiteral("White")}));
    EXPECT_EQ(list("comSelectColours").selectedPosition(), -1);
    EXPECT_EQ(list("comPlayFirstOrSecond").count(), 0);
    EXPECT_TRUE(marked("mnuTwoPlayers"));
    EXPECT_EQ(captionPieces(window), (Pieces {{44, 55}, {45, 54}}));
    EXPECT_EQ(state().TurnsAlternate, 0);
}

// The start button is one line high and narrower than its captions in the dialog font: each is
// drawn whole, in a smaller size of the font where its words do not fit, and never elided.
TEST_F(Preview2, StartCaptionsAreDrawnWhole)
{
    start("Maximilian");
    auto& button = *window.control<WrappingButton>("cmdStartgame");
    expectDrawnWhole(button, QStringLiteral("Please choose the options above~"));
    // Proves that the prompt really is too wide at the font's own size, so the check above has
    // exercised the shrinking.
    EXPECT_GT(button.drawnCaption().smallerPoints, 0);
    chooseColour("optBlack");
    expectDrawnWhole(button, QStringLiteral("Maximilian, Click to play NOW !"));
}

TEST_F(Preview2, OptionButtonsAndTheStartButton)
{
    // An ampersand in a button's text normally marks a shortcut letter, so the name tests that it
    // is drawn as a character.
    start("Ann & Bo");
    chooseColour("optWhite");
    EXPECT_FALSE(state().BlackToMove);
    EXPECT_TRUE(startButton().isEnabled());
    EXPECT_EQ(shownCaption(startButton()), QStringLiteral("Ann & Bo, Click to play NOW !"));
    pressStart();
    EXPECT_TRUE(boardEnabled());
    EXPECT_FALSE(startButton().isEnabled());
    EXPECT_EQ(shownCaption(startButton()), QStringLiteral("Ann & Bo, Click to play NOW !"));
    // The option reads "Computer First", yet starting as white leaves the four opening pieces
    // alone and waits for a click.
    EXPECT_EQ(captionPieces(window), (Pieces {{44, 55}, {45, 54}}));  // nothing is played
    // The other option later: the next click's colour, and the start button once more.
    chooseColour("optBlack");
    EXPECT_TRUE(state().BlackToMove);
    EXPECT_TRUE(startButton().isEnabled());
    pressStart();
    EXPECT_FALSE(startButton().isEnabled());
    EXPECT_TRUE(boardEnabled());
}

TEST_F(Preview2, EditingTheColourListSaysBlackOnlyWithBlackSelected)
{
    start();
    auto type
        = [this](const char* text) { QTest::keyClicks(list("comSelectColours").lineEdit(), QString::fromUtf8(text)); };
    // With no box announced, one opening here would fail the script.
    type("x");  // nothing selected: nothing said
    choose("comSelectColours", 1);
    type("y");  // White selected
    choose("comSelectColours", 0);
    // Announced after the selection, so the box may come only from the typing, not from choosing
    // Black. One key is typed, so one box is expected.
    expectResult("black!");
    type("z");
    EXPECT_EQ(script.shown().size(), 2u);  // the name prompt and one "black!"
}

// One click on a prepared board. `black` picks the option button and with it the colour that
// moves; `blackAfter` is the colour to move once the click is done. Pieces lists the black cells
// first, then the white ones.
struct ClickCase {
    const char* name;
    Pieces before;
    bool black;
    bool turnsAlternate;
    int cell;
    Pieces after;
    bool blackAfter;
};

class BoardClicks : public Preview2, public ::testing::WithParamInterface<ClickCase> { };

TEST_P(BoardClicks, CaptureThenPassTheTurnWhenTurnsAlternate)
{
    const ClickCase& c = GetParam();
    startWith(c.black ? "optBlack" : "optWhite");
    if (c.turnsAlternate)
        command("mnuTwoPlayers");
    // Placed only after the start, because loading the window writes the opening position over the
    // board.
    placeOnCells(window, c.before);
    clickCell(window, c.cell);
    EXPECT_EQ(captionPieces(window), c.after) << picture(boardWith(captionPieces(window)));
    EXPECT_EQ(state().BlackToMove, c.blackAfter);
}

const Pieces kStart {{44, 55}, {45, 54}};

// In the first case black clicks 46, which holds a white piece: 45 is white and 44 black, so the
// line closes, 45 turns and 46 is overwritten. With several lines, 46 closes one leftwards over 45
// to 44 and one downwards over 56 to 66. A white piece on 46 with no such line stays. When turns
// alternate the turn passes whether or not anything was captured; otherwise the same colour moves
// again.
INSTANTIATE_TEST_SUITE_P(Preview2, BoardClicks,
    ::testing::Values(ClickCase {"OccupiedCellWithAClosedLineIsOverwritten", {{44}, {45, 46}}, true, false, 46,
                          {{44, 45, 46}, {}}, true},
        ClickCase {"OwnPieceWithAClosedLineIsRewritten", {{44, 46}, {45}}, true, false, 46, {{44, 45, 46}, {}}, true},
        ClickCase {"OccupiedCellWithoutALineIsUnchanged", {{}, {46}}, true, false, 46, {{}, {46}}, true},
        ClickCase {"SeveralLinesAtOnce", {{44, 66}, {45, 56}}, true, false, 46, {{44, 45, 46, 56, 66}, {}}, true},
        ClickCase {"WhiteCaptures", kStart, false, false, 43, {{55}, {43, 44, 45, 54}}, false},
        ClickCase {"NoCaptureChangesNothing", kStart, true, false, 0, kStart, true},
        ClickCase {"NoCaptureStillPassesTheTurnWhenTurnsAlternate", kStart, true, true, 0, kStart, false},
        ClickCase {"CapturePassesTheTurnWhenTurnsAlternate", kStart, true, true, 46, {{44, 45, 46, 55}, {54}}, false}),
    CaseName {});

// Row 0 to 4 black, row 5 to 9 white, but `shift` cells from the start of row 5 black too.
Pieces fullBoard(int shift)
{
    Pieces pieces;
    // A shift of 2 makes cells 0 to 51 black, 52 against 48. A negative shift takes from the end
    // of row 4 instead: -3 leaves 47 black and 53 white.
    for (int cell = 0; cell < kCellCount; ++cell)
        (cell < kCellCount / 2 + shift ? pieces.black : pieces.white).push_back(cell);
    return pieces;
}

// The result depends on the colour to move, the score lines do not: `playerLine` has the black
// count even when the player chose white. With 52 black pieces and white to move, the box says
// "You lose !" while the line reads "Ann : 52".
struct FullCase {
    const char* name;
    int shift;
    const char* optionName;
    const char* result;
    const char* playerLine;
    const char* otherLine;
};

class FullBoard : public Preview2, public ::testing::WithParamInterface<FullCase> { };

TEST_P(FullBoard, TheTickAnnouncesForTheColourToMove)
{
    const FullCase& c = GetParam();
    startWith(c.optionName);
    placeOnCells(window, fullBoard(c.shift));
    // Has to come before the tick, which opens the box and returns only after it is answered.
    expectResult(c.result);
    tick(window);
    EXPECT_EQ(caption("lblScorePlayer"), QString::fromUtf8(c.playerLine));
    EXPECT_EQ(caption("lblScoreComputer"), QString::fromUtf8(c.otherLine));
}

INSTANTIATE_TEST_SUITE_P(Preview2, FullBoard,
    ::testing::Values(FullCase {"MoreBlackPlayingBlack", 2, "optBlack", "You Win !", "Ann : 52", "Computer : 48"},
        FullCase {"MoreBlackPlayingWhite", 2, "optWhite", "You lose !", "Ann : 52", "Computer : 48"},
        FullCase {"MoreWhitePlayingBlack", -3, "optBlack", "You lose !", "Ann : 47", "Computer : 53"},
        FullCase {"MoreWhitePlayingWhite", -3, "optWhite", "You Win !", "Ann : 47", "Computer : 53"},
        FullCase {"FiftyFifty", 0, "optBlack", "Draw....", "Ann : 50", "Computer : 50"}),
    CaseName {});

TEST_F(Preview2, TicksGoOnWhileTheResultBoxIsOpen)
{
    startWith("optBlack");
    placeOnCells(window, fullBoard(2));
    expectResult("You Win !", [this] {
        // Two ticks of the real timer with the box open: the clock and the score lines move on,
        // and no second box opens (the script would fail on it).
        services.time = QStringLiteral("09:09:09");
        tick(window);
        EXPECT_EQ(box("txtNow"), QStringLiteral("2026/12/22 09:09:09"));
        // Still a full board, but with other counts, so the score lines can show 47 and 53 only if
        // the ticks behind the box count afresh.
        placeOnCells(window, fullBoard(-3));
        services.time = QStringLiteral("09:09:10");
        tick(window);
        EXPECT_EQ(box("txtNow"), QStringLiteral("2026/12/22 09:09:10"));
        EXPECT_EQ(caption("lblScorePlayer"), QStringLiteral("Ann : 47"));
        EXPECT_EQ(caption("lblScoreComputer"), QStringLiteral("Computer : 53"));
    });
    // This outer tick opens the box and stays inside it while the two nested ticks above run.
    tick(window);
    EXPECT_EQ(script.pending(), 0u);
}

// The clock's second repaints its box alone, not the frame behind its rounded corners.
TEST_F(Preview2, ATickRepaintsTheClockBoxAlone)
{
    startWith("optBlack");
    // Brings the score lines and the clock up to date first, so that the measured tick has only
    // the new time to show.
    tick(window);
    EventCounter clock(QEvent::Paint);
    EventCounter behind(QEvent::Paint);
    window.control<QWidget>("txtNow")->installEventFilter(&clock);
    window.control<QWidget>("fraTimeAndDate")->installEventFilter(&behind);
    services.time = QStringLiteral("09:09:09");
    tick(window);
    // Painting is queued, so the test waits for it. A parent is painted before its child in the
    // same pass, so by now a repaint of the frame would have been counted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock.count > 0; }, 1000));
    EXPECT_EQ(behind.count, 0);
}

TEST_F(Preview2, AResultAtEveryTickUntilNew)
{
    startWith("optBlack");
    placeOnCells(window, fullBoard(2));
    expectResult("You Win !");
    tick(window);
    // The board is still full, and having announced the result once does not hold it back: each
    // tick needs its own expected box.
    expectResult("You Win !");
    tick(window);
    command("mnuGame_New");
    tick(window);  // the starting position: no box
    EXPECT_EQ(state().EmptyCount, 96);
}

TEST_F(Preview2, NoResultWhileACellIsEmpty)
{
    startWith("optBlack");
    Pieces almost = fullBoard(0);
    // The black list begins with cell 0, so this empties the first cell and leaves 49 black, 50
    // white and 1 empty.
    almost.black.erase(almost.black.begin());
    placeOnCells(window, almost);
    tick(window);
    EXPECT_EQ(state().EmptyCount, 1);
    EXPECT_EQ(caption("lblScorePlayer"), QStringLiteral("Ann : 49"));
}

TEST_F(Preview2, ScoreLinesCountBlackFirstWhateverTheColour)
{
    startWith("optWhite");
    clickCell(window, 43);  // white turns 44
    tick(window);
    // White on 43 turns 44, leaving black only 55 and white 43, 44, 45 and 54. The player has
    // white, yet the player's line shows black's 1.
    EXPECT_EQ(caption("lblScorePlayer"), QStringLiteral("Ann : 1"));
    EXPECT_EQ(caption("lblScoreComputer"), QStringLiteral("Computer : 4"));
}

TEST_F(Preview2, PlayersItemsAndTurnsAlternate)
{
    struct Step {
        const char* command;
        bool single;
        bool two;
        std::int16_t turnsAlternate;
    };
    // The steps build on one another, so their order matters. Either command moves the mark to the
    // other item once one is marked, whichever item was chosen. TurnsAlternate goes to -1, its
    // true value, at the first mnuTwoPlayers and stays there, so the marks do not tell whether
    // turns alternate: after the second step "two" is marked with 0, after the fifth "single" with
    // -1.
    const Step steps[] = {
        {"mnuSinglePlayer", true, false, 0},
        {"mnuSinglePlayer", false, true, 0},
        {"mnuSinglePlayer", true, false, 0},
        {"mnuTwoPlayers", false, true, -1},
        {"mnuSinglePlayer", true, false, -1},
        {"mnuTwoPlayers", false, true, -1},
        {"mnuTwoPlayers", true, false, -1},
        {"mnuSinglePlayer", false, true, -1},
    };
    startWith("optBlack");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        command(step.command);
        EXPECT_EQ(marked("mnuSinglePlayer"), step.single);
        EXPECT_EQ(marked("mnuTwoPlayers"), step.two);
        EXPECT_EQ(state().TurnsAlternate, step.turnsAlternate);
    }
    clickCell(window, 46);
    EXPECT_FALSE(state().BlackToMove);  // turns still alternate
}

TEST_F(Preview2, NewWritesTheStartingPositionAndKeepsTheRest)
{
    startWith("optWhite");
    command("mnuTwoPlayers");
    clickCell(window, 43);
    command("mnuGame_New");
    EXPECT_EQ(captionPieces(window), kStart);
    // Black is to move although optWhite stays checked: after New, the checked option no longer
    // tells whose turn it is.
    EXPECT_TRUE(state().BlackToMove);
    EXPECT_EQ(state().TurnsAlternate, -1);
    EXPECT_TRUE(option("optWhite").isChecked());
    EXPECT_TRUE(boardEnabled());
    // Play can go on at once, without another press of the start button.
    EXPECT_FALSE(startButton().isEnabled());
}

TEST_F(Preview2, SharedCommands)
{
    start();
    script.expect(message("Zarvo Chess by the Zarvo Chess team\rE-Mail : team@zarvo-chess.example\r"
                          "Written for the Zarvo Chess desktop games project.",
        "About ...", MessageIcon::Information, MessageButtons::Ok));
    command("mnuAbout_About");
    command("mnuTimeAndDate");
    // isVisible() is also false when a parent is hidden, so this holds whether the box itself or
    // its frame is hidden.
    EXPECT_FALSE(window.control<QWidget>("txtNow")->isVisible());
    script.expect(message("Are you sure ?", "Really Exit ?", MessageIcon::Warning, MessageButtons::YesNo), kReplyYes);
    command("mnuGame_Exit");
    EXPECT_FALSE(window.isVisible());
}

// What each click did is told at once, though the score lines show the counts only at the tick.
TEST_F(Preview2, AScreenReaderIsToldTheCaptionAndEveryClick)
{
    // No tick is run, so the counts in the phrases come from the clicks themselves. After 46,
    // black has 44, 45, 46 and 55 against 54: "Black 4, white 1". Once turns alternate, the empty
    // click on 0 hands the turn to white, whose 56 turns 55 and makes it three each. The colour to
    // play is spoken only while turns alternate.
    startWith("optBlack");
    clickCell(window, 56);  // closes no line
    clickCell(window, 46);
    command("mnuTwoPlayers");
    clickCell(window, 0);  // nothing, but the turn passes
    clickCell(window, 56);  // white closes a line there
    EXPECT_EQ(script.phrases(),
        (std::vector<std::string> {named("Ann") + ", Click to play NOW !", "Not a move.",
            "Black 5, 7. Black 4, white 1.", "Not a move. White to play.",
            "White 6, 7. Black 3, white 3. Black to play."}));
}

// The tick shows its text through the same fitting.
TEST_F(Preview2, TheTickFitsTheClocksText)
{
    start();
    auto& box = *window.control<OneLineBox>("txtNow");
    // Read before the tick, which may shrink the font to fit the longer text.
    const qreal own = box.font().pointSizeF();
    services.date = QStringLiteral("٢٢‏/١٢‏/٢٠٢٦");
    services.time = QStringLiteral("١٠:٢٢:٢٢ م");
    tick(window);
    EXPECT_EQ(box.text(), QStringLiteral("٢٢‏/١٢‏/٢٠٢٦ ١٠:٢٢:٢٢ م"));
    EXPECT_LT(box.font().pointSizeF(), own);
    EXPECT_LE(QFontMetrics(box.font()).horizontalAdvance(box.text()), box.roomForText());
}

}  // namespace
}  // namespace zarvo::testing
