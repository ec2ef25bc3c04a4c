// The walk goes out from the clicked cell in the eight directions in their fixed order. It stands
// on one cell after another as long as the clicked cell is empty and the cell stood on lies inside
// the board's outer ring; an empty cell ends the direction. Standing on an opponent piece with the
// mover's piece just beyond, it writes the mover's piece from that closing cell back to the
// clicked cell; a piece of the mover's own it simply passes over. Every cell stood on is reported.
//
// The first capture fills the clicked cell, so the walk stops there: at most one line is taken,
// the first in direction order. As the ring is never stood on, its cells are never turned, though
// they may close a line or be clicked. A cell stood on is off the ring, so the one beyond it is
// always on the board.

#include "capture_walk.h"

#include <string>

#include "array_board.h"
#include "silent_services.h"

namespace zarvo {

void captureWalk(CellBoard& board, Services& services, CellIndex cell, bool blackToMove)
{
    const std::string_view mover = pieceOf(blackToMove);
    const std::string_view opponent = pieceOf(!blackToMove);
    for (const int d : kDirections) {
        for (int scan = cell + d; board.cellText(cell) == kEmptyCell && scan >= 0 && scan < kCellCount && !onRing(scan);
             scan += d) {
            const std::string_view stoodOn = board.cellText(static_cast<CellIndex>(scan));
            if (stoodOn == kEmptyCell)
                break;
            const int closing = scan + d;
            if (stoodOn == opponent && board.cellText(static_cast<CellIndex>(closing)) == mover)
                writeLine(board, closing, cell, d, mover);
            services.messageBox("Index_loop : " + std::to_string(scan) + " xy : " + std::to_string(d), "",
                MessageIcon::None, MessageButtons::Ok);
        }
    }
}

bool walkPlaces(const CellBoard& board, CellIndex cell, bool blackToMove)
{
    if (board.cellText(cell) != kEmptyCell)
        return false;
    ArrayBoard copy = ArrayBoard::copyOf(board);
    SilentServices nobody;
    captureWalk(copy, nobody, cell, blackToMove);
    return copy.cellText(cell) != kEmptyCell;
}

}  // namespace zarvo
