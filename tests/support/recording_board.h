/*
 * Passes each cell read and write through to another board while noting the indices touched, so a
 * test can check the sequence.
 */
#pragma once

#include <functional>
#include <vector>

#include "cell_board.h"

namespace zarvo::testing {

// Wraps a board and logs every cell read and written, in order.
class RecordingBoard final : public CellBoard {
public:
    explicit RecordingBoard(CellBoard& inner)
        : inner_(inner)
    { }

    std::string_view cellText(CellIndex cell) const override
    {
        reads.push_back(cell);
        return inner_.cellText(cell);
    }
    void setCellText(CellIndex cell, std::string_view text) override
    {
        writes.push_back(cell);
        // Runs before the inner board is changed, so the hook can still read the cell's old text.
        if (onWrite)
            onWrite(cell);
        inner_.setCellText(cell, text);
    }

    mutable std::vector<int> reads;
    std::vector<int> writes;
    std::function<void(CellIndex)> onWrite;

private:
    CellBoard& inner_;
};

}  // namespace zarvo::testing
