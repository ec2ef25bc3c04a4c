#pragma once

#include <QPushButton>

#include <array>

#include "cell_board.h"

namespace zarvo {

// The board of the running program: the cell buttons' captions, and nothing else.
class ButtonBoard final : public CellBoard {
public:
    explicit ButtonBoard(const std::array<QPushButton*, kCellCount>& cells)
        : cells_(cells)
    { }

    std::string_view cellText(CellIndex cell) const override;
    void setCellText(CellIndex cell, std::string_view text) override;

private:
    std::array<QPushButton*, kCellCount> cells_;
};

}  // namespace zarvo
