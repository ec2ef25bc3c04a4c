#pragma once

#include <QAccessible>
#include <QString>

#include "board_vocabulary.h"

namespace zarvo {

// What a screen reader meets in the program's windows where Qt's own interfaces fall short: the
// cells, the drop-down lists, the text fields and the announcer. Installed once per program.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object);

// What a screen reader says of a cell, worked out from its caption when asked, so that the
// captions stay the only board: "Row 5, column 6, black", rows and columns counted from 1 at the
// top left.
QString spokenCell(CellIndex index, const QString& caption);

}  // namespace zarvo
