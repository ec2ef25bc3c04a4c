#include "preview1_window.h"

#include "capture_walk.h"
#include "name_prompt.h"
#include "preview1_form.h"

namespace zarvo {

Preview1Window::Preview1Window(UiServices& services)
    : Preview2Window(preview1Form(), services)
{ }

void Preview1Window::Load() { state_.PlayerName = promptPlayerName(services()); }

void Preview1Window::cmdChess_Click(CellIndex cell) { captureWalk(board(), services(), cell, state_.BlackToMove); }

// Counted afresh and kept nowhere; a full board is never judged.
void Preview1Window::tmrTime_Timer()
{
    setBoxTextIfChanged("txtDate", services().shortDate());
    setBoxTextIfChanged("txtTime", services().timeWithSeconds());
    const PieceCounts counts = countPieces(board());
    showScores(counts.black, counts.white);
}

}  // namespace zarvo
