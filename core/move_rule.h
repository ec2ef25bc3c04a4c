#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "board_vocabulary.h"

namespace zarvo {

// A program's own rule for where the side to move can play, asked of one cell without changing
// the game: a question a listener puts through the board's keys, never a move.
using MoveRule = std::function<bool(CellIndex cell)>;

// The cells where the side to move can play, in reading order.
std::vector<CellIndex> movesBy(const MoveRule& rule);

// The next cell after `from` where the side to move can play, in reading order and wrapping
// round; the one before it with Backward. `from` itself is the last one tried. None when there
// is no move at all.
enum class Reading { Forward, Backward };
std::optional<CellIndex> nextMove(const MoveRule& rule, CellIndex from, Reading direction);

}  // namespace zarvo
