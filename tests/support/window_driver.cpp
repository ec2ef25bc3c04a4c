#include "window_driver.h"

#include "button_board.h"
#include "plain_text.h"

namespace zarvo::testing {

void placeOnCells(const FormWindow& window, const Pieces& pieces)
{
    std::array<QPushButton*, kCellCount> cells {};
    for (CellIndex cell = 0; cell < kCellCount; ++cell)
        cells[static_cast<std::size_t>(cell)] = window.cell(cell);
    ButtonBoard board(cells);
    place(board, pieces);
}

Pieces captionPieces(const FormWindow& window)
{
    Pieces pieces;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        const QString caption = window.cell(cell)->text();
        if (caption == toQt(kBlackPiece))
            pieces.black.push_back(cell);
        else if (caption == toQt(kWhitePiece))
            pieces.white.push_back(cell);
    }
    return pieces;
}

bool captionsAreCellTexts(const FormWindow& window)
{
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        const QString caption = window.cell(cell)->text();
        if (caption != toQt(kBlackPiece) && caption != toQt(kWhitePiece) && !caption.isEmpty())
            return false;
    }
    return true;
}

}  // namespace zarvo::testing
