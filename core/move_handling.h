#pragma once

#include <string>

#include "cell_board.h"
#include "game_state.h"
#include "services.h"

namespace zarvo {

// One click on a board cell: the mover's move, the computer's reply or the change of turn, the
// recount and, when the game is over, the result, the play-again question and either a new game
// or the end of the program.
void playTurn(GameState& state, CellBoard& board, Services& services, CellIndex cell);

// Who plays the colour as a phrase names them: against the computer "You" for the player's colour,
// which BlackToMove holds between turns, and "Computer" for the other; between two players the
// player of that colour, by name (spokenName).
std::string spokenPlayer(const GameState& state, bool black);

}  // namespace zarvo
