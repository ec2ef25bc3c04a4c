#pragma once

#include <array>
#include <cassert>
#include <string>
#include <string_view>

#include "cell_board.h"

namespace zarvo {

// The board without a window. Cell texts are a few bytes, so each fits a string's inline buffer
// and reading or writing a cell never allocates.
class ArrayBoard final : public CellBoard {
public:
    ArrayBoard() = default;
    // A copy of any board, for asking a rule what a move would do without changing the game.
    static ArrayBoard copyOf(const CellBoard& board)
    {
        ArrayBoard copy;
        for (CellIndex cell = 0; cell < kCellCount; ++cell)
            copy.setCellText(cell, board.cellText(cell));
        return copy;
    }

    std::string_view cellText(CellIndex cell) const override { return cells_[index(cell)]; }
    void setCellText(CellIndex cell, std::string_view text) override { cells_[index(cell)].assign(text); }

private:
    static std::size_t index(CellIndex cell)
    {
        assert(cell >= 0 && cell < kCellCount);
        return static_cast<std::size_t>(cell);
    }

    std::array<std::string, kCellCount> cells_;
};

}  // namespace zarvo
