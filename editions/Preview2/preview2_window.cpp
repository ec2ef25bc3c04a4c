#include "preview2_window.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>

#include "capture_rule.h"
#include "colour_list.h"
#include "full_board_result.h"
#include "game_state.h"
#include "name_isolation.h"
#include "name_prompt.h"
#include "preview2_form.h"
#include "score_line.h"
#include "spoken_turn.h"
#include "string_conversion.h"

namespace zarvo {

Preview2Window::Preview2Window(UiServices& services)
    : Preview2Window(preview2Form(), services)
{
    onChange("comSelectColours", [this] { comSelectColours_Change(); });
    onClick("mnuSinglePlayer", [this] { mnuSinglePlayer_Click(); });
    onClick("mnuTwoPlayers", [this] { mnuTwoPlayers_Click(); });
}

Preview2Window::Preview2Window(const FormDescription& form, UiServices& services)
    : FormWindow(form, services)
{
    onClick("optBlack", [this] { choose(true); });
    onClick("optWhite", [this] { choose(false); });
    onClick("cmdStartgame", [this] { cmdStartgame_Click(); });
    onClick("mnuGame_New", [this] { mnuGame_New_Click(); });
    onClick("mnuGame_Exit", [this] { exitAfterConfirmation(); });
    onClick("mnuTimeAndDate", [this] { toggleTimeAndDate(); });
    onClick("mnuAbout_About", [this] { mnuAbout_About_Click(); });
    onCellClick([this](CellIndex cell) { cmdChess_Click(cell); });
    onTimer([this] { tmrTime_Timer(); });
}

void Preview2Window::Load()
{
    state_.PlayerName = promptPlayerName(services());
    addColourItems(*control<DropDownList>("comSelectColours"));
}

// The Click of optBlack and of optWhite.
void Preview2Window::choose(bool black)
{
    control<QPushButton>("cmdStartgame")->setEnabled(true);
    state_.BlackToMove = black;
    setAnnouncedCaption("cmdStartgame", shownText(isolated(state_.PlayerName) + ", Click to play NOW !"));
}

void Preview2Window::cmdStartgame_Click()
{
    control<QGroupBox>("fraChess")->setEnabled(true);
    control<QPushButton>("cmdStartgame")->setEnabled(false);
}

void Preview2Window::comSelectColours_Change()
{
    if (control<DropDownList>("comSelectColours")->selectedPosition() == kBlackItem)
        services().messageBox("black!", "", MessageIcon::None, MessageButtons::Ok);
}

void Preview2Window::cmdChess_Click(CellIndex cell)
{
    const bool mover = state_.BlackToMove;
    const Capture capture = captureLines(board(), cell, mover, CaptureMode::Apply, OccupiedCell::Overwritten);
    state_.MoveMade = capture.captured;
    if (state_.TurnsAlternate)
        state_.BlackToMove = !state_.BlackToMove;
    // The counts and the colour to move are told at once, though the score lines show them only at
    // the next tick.
    std::string phrase = capture.captured
        ? spokenMove(capitalisedColourName(mover), cell, capture.turned) + " " + spokenCounts(countPieces(board()))
        : std::string(kNotAMove);
    if (state_.TurnsAlternate)
        phrase += " " + std::string(capitalisedColourName(state_.BlackToMove)) + " to play.";
    services().announce(phrase);
}

void Preview2Window::tmrTime_Timer()
{
    setBoxTextIfChanged("txtNow", services().generalDateTime());
    recount(state_, board());
    // The box opens just after the tick, not inside it: Qt does not re-enter a timer whose handler
    // is still running, so a box opened here would stop the clock for as long as it stays open.
    // The rest of this tick, the score lines, follows once the box is closed; ticks meanwhile do
    // all their work but announce nothing.
    const std::optional<std::string_view> result
        = fullBoardResult({state_.EmptyCount, state_.BlackCount, state_.WhiteCount}, state_.BlackToMove);
    if (result && !announcing_) {
        announcing_ = true;
        QMetaObject::invokeMethod(
            this, [this, text = *result] { announceResult(text); }, Qt::QueuedConnection);
        return;
    }
    showScores(state_.BlackCount, state_.WhiteCount);
}

void Preview2Window::announceResult(std::string_view result)
{
    services().messageBox(result, "", MessageIcon::None, MessageButtons::Ok);
    announcing_ = false;
    showScores(state_.BlackCount, state_.WhiteCount);
}

// The first line always counts black and the second white, whichever colour the player chose.
void Preview2Window::showScores(std::int16_t black, std::int16_t white)
{
    setCaption("lblScorePlayer", scoreLine(isolated(state_.PlayerName), black));
    setCaption("lblScoreComputer", scoreLine("Computer", white));
}

void Preview2Window::mnuGame_New_Click() { writeStartingPosition(board()); }

void Preview2Window::mnuAbout_About_Click() { showAbout("\r"); }

void Preview2Window::mnuSinglePlayer_Click() { handOverMark("mnuSinglePlayer", "mnuTwoPlayers"); }

void Preview2Window::mnuTwoPlayers_Click()
{
    handOverMark("mnuTwoPlayers", "mnuSinglePlayer");
    state_.TurnsAlternate = kFlagSet;
}

}  // namespace zarvo
