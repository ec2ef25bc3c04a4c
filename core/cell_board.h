#pragma once

#include <cstdint>
#include <string_view>

#include "board_vocabulary.h"

namespace zarvo {

// The board as the rules see it: 100 cell texts, read and written by index. The running program
// keeps them in its cell buttons' captions; tests and benchmarks use an array.
class CellBoard {
public:
    virtual ~CellBoard() = default;

    // The view is valid until the cell is next written.
    virtual std::string_view cellText(CellIndex cell) const = 0;
    // Only the three cell texts are ever written.
    virtual void setCellText(CellIndex cell, std::string_view text) = 0;
};

struct PieceCounts {
    std::int16_t empty = 0;
    std::int16_t black = 0;
    std::int16_t white = 0;
    bool operator==(const PieceCounts&) const = default;
};

// Any text other than the two pieces counts as empty.
PieceCounts countPieces(const CellBoard& board);

// Writes all 100 cells in ascending order: the four starting pieces, the rest empty.
void writeStartingPosition(CellBoard& board);
std::string_view startingText(CellIndex cell);

// A captured line: writes `piece` to every cell from `closing` back to `cell`, stepping by -d,
// both ends included, so the clicked cell is written last.
void writeLine(CellBoard& board, int closing, int cell, int d, std::string_view piece);

}  // namespace zarvo
