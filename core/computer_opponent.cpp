/*
 * With CanMove set, probes all cells for the side to move, then plays the best capture; if none
 * scores, BestCell keeps its old value.
 */
#include "computer_opponent.h"

#include "capture_rule.h"

namespace zarvo {

void Chess_AI(GameState& state, CellBoard& board, bool CanMove)
{
    state.ProbeOnly = true;
    state.BestScore = 0;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        // CheckChess adds to FlipScore, so each cell must start from zero.
        state.FlipScore = 0;
        if (CanMove)
            CheckChess(state, board, cell);
        // Strictly greater, so the first of equal scores stands.
        if (state.FlipScore > state.BestScore) {
            state.BestScore = state.FlipScore;
            state.BestCell = cell;
        }
    }
    // Still set, this would make the call below count without turning pieces.
    state.ProbeOnly = false;
    if (state.BestScore > 0)
        CheckChess(state, board, state.BestCell);
}

}  // namespace zarvo
