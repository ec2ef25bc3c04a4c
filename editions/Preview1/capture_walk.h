#pragma once

#include "cell_board.h"
#include "services.h"

namespace zarvo {

// The first preview's board click: its own capture walk for the colour given, reporting every
// step it takes in a message box.
void captureWalk(CellBoard& board, Services& services, CellIndex cell, bool blackToMove);

// Whether the walk from the cell would place a piece: it is walked on a copy of the board, with
// its step boxes shown to nobody.
bool walkPlaces(const CellBoard& board, CellIndex cell, bool blackToMove);

}  // namespace zarvo
