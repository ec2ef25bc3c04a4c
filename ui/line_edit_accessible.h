#pragma once

#include <QAccessibleInterface>
#include <QLineEdit>

namespace zarvo {

// What a screen reader meets in a one-line text field: Qt's own interface but for what it gets
// wrong (line_edit_accessible.cpp).
QAccessibleInterface* lineEditAccessible(QLineEdit* field);

}  // namespace zarvo
