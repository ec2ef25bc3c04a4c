#pragma once

#include <QAccessible>
#include <QString>

namespace zarvo {

// What a screen reader meets in the program's windows where Qt's own interfaces fall short: the
// cells, the drop-down lists, the option buttons, the text fields and the announcer. Installed
// once per program.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object);

}  // namespace zarvo
