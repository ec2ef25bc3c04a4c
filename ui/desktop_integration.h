#pragma once

#include <QString>

#include "board_vocabulary.h"

namespace zarvo {

// What a program sets up once for all its windows and dialogs: its icon, its dialog buttons without
// icons, and what a screen reader hears of the board and the lists. Every window calls it; the
// second call does nothing.
void integrateWithDesktop();

// What a screen reader says of a cell, worked out from its caption when asked, so that the
// captions stay the only board: "Row 5, column 6, black", rows and columns counted from 1 at the
// top left.
QString spokenCell(CellIndex index, const QString& caption);

}  // namespace zarvo
