#pragma once

#include "cell_board.h"
#include "services.h"

namespace zarvo {

// The first preview's board click: its own capture walk for the colour given, reporting every
// step it takes in a message box.
void captureWalk(CellBoard& board, Services& services, CellIndex cell, bool blackToMove);

}  // namespace zarvo
