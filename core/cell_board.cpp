/*
 * Counting, set-up and line capture here reach the board only through CellBoard's two accessors,
 * so they work alike on button captions and on an array.
 */
#include "cell_board.h"

#include <algorithm>

namespace zarvo {

PieceCounts countPieces(const CellBoard& board)
{
    PieceCounts counts;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        const std::string_view text = board.cellText(cell);
        if (text == kBlackPiece)
            ++counts.black;
        else if (text == kWhitePiece)
            ++counts.white;
        else
            ++counts.empty;
    }
    return counts;
}

std::string_view startingText(CellIndex cell)
{
    const auto holds = [cell](const auto& cells) { return std::ranges::find(cells, cell) != cells.end(); };
    if (holds(kStartingBlack))
        return kBlackPiece;
    if (holds(kStartingWhite))
        return kWhitePiece;
    return kEmptyCell;
}

void writeStartingPosition(CellBoard& board)
{
    for (CellIndex cell = 0; cell < kCellCount; ++cell)
        board.setCellText(cell, startingText(cell));
}

void writeLine(CellBoard& board, int closing, int cell, int d, std::string_view piece)
{
    // The closing cell must lie a whole number of d steps from the clicked one, or the end test
    // never matches: closing 47, cell 44, d 1 writes 47, 46, 45, 44 and stops at 43.
    for (int written = closing; written != cell - d; written -= d)
        board.setCellText(static_cast<CellIndex>(written), piece);
}

}  // namespace zarvo
