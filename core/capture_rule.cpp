// The capture rule walks the eight directions from the clicked cell in their fixed order. In each
// direction it steps over opponent pieces; the first cell that is not an opponent piece decides:
// the mover's own piece closes the line and captures it, anything else ends the direction empty.
//
// Whether a cell may be stepped on is the scan test. A scanned cell must lie on the board and off
// the outer ring, except along an edge row or column that the clicked cell itself lies on. So the
// scanned cells of a direction are its ray from the clicked cell to the edge, less the last cell,
// and the cell after the last scanned one (the closing cell) is always on the board and on the
// same straight line: no index ever leaves 0-99 and no line wraps from one edge to the other.
//
// The test also requires the clicked cell to be empty until a line has been captured; after that
// the mover's piece stands there and the later directions are still walked. As nothing can be
// captured before the first line, an occupied cell fails in every direction, which is what the
// early return below decides once. Dropping that condition gives the variant in which a click may
// overwrite an occupied cell.

#include "capture_rule.h"

namespace zarvo {
namespace {

// Conditions 1 to 5 of the scan test: on the board, and off any edge line the start is not on.
bool scannable(int scan, int cell)
{
    if (scan < 0 || scan >= kCellCount)
        return false;
    const int scanColumn = columnOf(scan);
    const int scanRow = rowOf(scan);
    if (onEdge(scanColumn) && scanColumn != columnOf(cell))
        return false;
    return !(onEdge(scanRow) && scanRow != rowOf(cell));
}

}  // namespace

Capture captureLines(CellBoard& board, CellIndex cell, bool blackToMove, CaptureMode mode, OccupiedCell occupied)
{
    const std::string_view mover = pieceOf(blackToMove);
    const std::string_view opponent = pieceOf(!blackToMove);
    Capture capture;
    if (occupied == OccupiedCell::Refused && board.cellText(cell) != kEmptyCell)
        return capture;
    for (const int d : kDirections) {
        for (int scan = cell + d; scannable(scan, cell); scan += d) {
            if (board.cellText(static_cast<CellIndex>(scan)) != opponent)
                break;
            const int closing = scan + d;
            if (board.cellText(static_cast<CellIndex>(closing)) == mover) {
                capture.captured = true;
                if (mode == CaptureMode::Apply)
                    writeLine(board, closing, cell, d, mover);
                capture.score = static_cast<std::int16_t>(capture.score + (closing - cell) / d);
                break;
            }
        }
    }
    return capture;
}

void CheckChess(GameState& state, CellBoard& board, CellIndex cell)
{
    state.MoveMade = false;
    const Capture capture
        = captureLines(board, cell, state.BlackToMove, state.ProbeOnly ? CaptureMode::CountOnly : CaptureMode::Apply);
    state.MoveMade = capture.captured;
    state.FlipScore = static_cast<std::int16_t>(state.FlipScore + capture.score);
}

}  // namespace zarvo
