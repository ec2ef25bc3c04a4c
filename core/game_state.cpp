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

void recount(GameState& state, const CellBoard& board)
{
    const PieceCounts counts = countPieces(board);
    state.EmptyCount = counts.empty;
    state.BlackCount = counts.black;
    state.WhiteCount = counts.white;
}

}  // namespace zarvo
