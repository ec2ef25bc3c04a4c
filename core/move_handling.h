#pragma once

#include "cell_board.h"
#include "game_state.h"
#include "services.h"

namespace zarvo {

// One click on a board cell: the mover's move, the computer's reply or the change of turn, the
// recount and, when the game is over, the result, the play-again question and either a new game
// or the end of the program.
void playTurn(GameState& state, CellBoard& board, Services& services, CellIndex cell);

}  // namespace zarvo
