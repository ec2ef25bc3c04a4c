/*
 * Puts a caller's rule to the board's cells one at a time, in index order or circling from a given
 * cell, and keeps nothing between calls.
 */
#include "move_rule.h"

namespace zarvo {

std::vector<CellIndex> movesBy(const MoveRule& rule)
{
    std::vector<CellIndex> moves;
    for (CellIndex cell = 0; cell < kCellCount; ++cell)
        if (rule(cell))
            moves.push_back(cell);
    return moves;
}

std::optional<CellIndex> nextMove(const MoveRule& rule, CellIndex from, Reading direction)
{
    // A backward step adds kCellCount - 1, so the remainder never turns negative: from 0, (0 + 99)
    // % 100 is 99.
    const int step = direction == Reading::Forward ? 1 : kCellCount - 1;
    for (int tried = 1; tried <= kCellCount; ++tried) {
        const auto cell = static_cast<CellIndex>((from + step * tried) % kCellCount);
        if (rule(cell))
            return cell;
    }
    return std::nullopt;
}

}  // namespace zarvo
