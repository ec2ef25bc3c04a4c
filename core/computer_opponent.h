#pragma once

#include "cell_board.h"
#include "game_state.h"

namespace zarvo {

// The computer's move for BlackToMove, looking one move ahead: every cell is scored in count-only
// mode and the best is played, the lowest index on ties; it passes when nothing scores. With
// CanMove false nothing is probed or played. BlackToMove is never changed here.
void Chess_AI(GameState& state, CellBoard& board, bool CanMove);

}  // namespace zarvo
