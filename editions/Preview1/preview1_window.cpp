#include "preview1_window.h"

#include "capture_walk.h"
#include "families/name_prompt.h"
#include "preview1_form.h"
#include "spoken_turn.h"

namespace zarvo {

Preview1Window::Preview1Window(UiServices& services)
    : DraftWindow(preview1Form(), services)
{
    onClick("mnuAbout_About", [this] { showAbout("   "); });
    onCellClick([this](CellIndex cell) { cmdChess_Click(cell); });
    onTimer([this] { tmrTime_Timer(); });
    listenWith([this](CellIndex cell) { return walkPlaces(board(), cell, state_.BlackToMove); });
}

void Preview1Window::Load() { state_.PlayerName = promptPlayerName(services()); }

// Told once the walk is over, after its step boxes: the walk places a piece only on an empty cell.
void Preview1Window::cmdChess_Click(CellIndex cell)
{
    const bool mover = state_.BlackToMove;
    const PieceCounts before = countPieces(board());
    captureWalk(board(), services(), cell, mover);
    const PieceCounts after = countPieces(board());
    services().announce(spokenPreviewTurn(after != before, mover, cell, after));
}

// Counted afresh and kept nowhere; a full board is never judged.
void Preview1Window::tmrTime_Timer()
{
    setBoxTextIfChanged("txtDate", services().shortDate());
    setBoxTextIfChanged("txtTime", services().timeWithSeconds());
    const PieceCounts counts = countPieces(board());
    showScores(counts.black, counts.white);
}

}  // namespace zarvo
