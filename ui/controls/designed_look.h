#pragma once

#include <QFont>
#include <QStringList>

#include "controls/control_options.h"

namespace zarvo {

// A control's font as its table gives it: the window's font in the families, size and weight the
// table names; the window's font itself when the table names no family.
inline QFont designedFont(const QFont& windowFont, const FontSpec& spec)
{
    QFont font = windowFont;
    if (spec.families.empty())
        return font;
    QStringList families;
    for (const char* family : spec.families)
        families << QString::fromUtf8(family);
    font.setFamilies(families);
    font.setPointSizeF(spec.points);
    font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
    return font;
}

// A text box's ground in the user's button-face colour, as the tables' ButtonFace option asks.
inline void groundInButtonFace(QWidget& box)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box.setPalette(palette);
}

}  // namespace zarvo
