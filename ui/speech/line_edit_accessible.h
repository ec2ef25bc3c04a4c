#pragma once

#include <QAccessibleInterface>
#include <QFont>
#include <QLineEdit>
#include <QString>

#include <vector>

namespace zarvo {

// What a screen reader meets in a one-line text field: Qt's own interface but for what it gets
// wrong (line_edit_accessible.cpp).
QAccessibleInterface* lineEditAccessible(QLineEdit* field);

// Where each offset of a text, from 0 to its length, falls across a line in the font: the edge
// before each character, then the text's end. Its cost grows with the text's length alone.
std::vector<qreal> textEdges(const QString& text, const QFont& font);

}  // namespace zarvo
