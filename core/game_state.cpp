/*
 * Brings a game's record and board to the start together, leaving the fields it doesn't assign,
 * such as BlackToMove and the names, as they were.
 */
#include "game_state.h"

namespace zarvo {

void Reset(GameState& state, CellBoard& board)
{
    state.PlayerFirst = false;
    state.SinglePlayer = true;
    writeStartingPosition(board);
    state.WhiteCount = static_cast<std::int16_t>(kStartingWhite.size());
    state.BlackCount = static_cast<std::int16_t>(kStartingBlack.size());
    state.EmptyCount = static_cast<std::int16_t>(kCellCount - kStartingWhite.size() - kStartingBlack.size());
}

}  // namespace zarvo
