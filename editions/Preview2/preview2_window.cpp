#include "preview2_window.h"

#include <QAction>

#include "capture_rule.h"
#include "families/colour_list.h"
#include "families/draft_form.h"
#include "families/name_prompt.h"
#include "full_board_result.h"
#include "game_state.h"
#include "spoken_turn.h"

namespace zarvo {

Preview2Window::Preview2Window(UiServices& services)
    : DraftWindow(draftForm(), services)
{
    onClick("mnuGame_New", [this] { mnuGame_New_Click(); });
    onClick("mnuAbout_About", [this] { showAbout("\r"); });
    onClick("mnuSinglePlayer", [this] { mnuSinglePlayer_Click(); });
    onClick("mnuTwoPlayers", [this] { mnuTwoPlayers_Click(); });
    onChange("comSelectColours", [this] { comSelectColours_Change(); });
    onCellClick([this](CellIndex cell) { cmdChess_Click(cell); });
    onTimer([this] { tmrTime_Timer(); });
    listenWith([this](CellIndex cell) {
        return captureLines(board(), cell, state_.BlackToMove, CaptureMode::CountOnly, OccupiedCell::Overwritten)
            .captured;
    });
}

void Preview2Window::Load()
{
    state_.PlayerName = promptPlayerName(services());
    addColourItems(*control<DropDownList>("comSelectColours"));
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
    services().announce(spokenPreviewTurn(capture.captured, mover, cell, countPieces(board()),
        state_.TurnsAlternate ? std::optional(state_.BlackToMove) : std::nullopt));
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
    if (result && !showingResult_) {
        showingResult_ = true;
        QMetaObject::invokeMethod(
            this, [this, text = *result] { showResult(text); }, Qt::QueuedConnection);
        return;
    }
    showScores(state_.BlackCount, state_.WhiteCount);
}

void Preview2Window::showResult(std::string_view result)
{
    services().messageBox(result, "", MessageIcon::None, MessageButtons::Ok);
    showingResult_ = false;
    showScores(state_.BlackCount, state_.WhiteCount);
}

void Preview2Window::mnuGame_New_Click() { writeStartingPosition(board()); }

void Preview2Window::mnuSinglePlayer_Click() { handOverMark("mnuSinglePlayer", "mnuTwoPlayers"); }

void Preview2Window::mnuTwoPlayers_Click()
{
    handOverMark("mnuTwoPlayers", "mnuSinglePlayer");
    state_.TurnsAlternate = kFlagSet;
}

}  // namespace zarvo
