#include "controls/cell_button.h"

#include "controls/designed_look.h"
#include "string_conversion.h"

namespace zarvo {
namespace {

// The pieces differ by their ink: "●" is drawn in the button text colour, which a dark system
// palette makes white, so that the two colours would look swapped. A cell keeps black ink on a
// light face in every colour group, whatever the palette; and the same look in the disabled group,
// as a disabled board frame only makes its cells inert.
QPalette cellPalette()
{
    const QPalette light(QColor(0xEF, 0xEF, 0xEF));  // every role derived from a light button face
    QPalette pinned = light;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            pinned.setColor(group, colourRole, light.color(QPalette::Active, colourRole));
        }
    return pinned;
}

const QString& blackCaption()
{
    static const QString caption = toQt(kBlackPiece);
    return caption;
}

const QString& whiteCaption()
{
    static const QString caption = toQt(kWhitePiece);
    return caption;
}

}  // namespace

// Captions are compared, not converted, so reading a cell allocates nothing.
std::string_view CellButton::textOf(const QString& caption)
{
    if (caption == blackCaption())
        return kBlackPiece;
    if (caption == whiteCaption())
        return kWhitePiece;
    return kEmptyCell;
}

const QString& CellButton::captionOf(std::string_view text)
{
    static const QString empty;
    return text == kBlackPiece ? blackCaption() : text == kWhitePiece ? whiteCaption() : empty;
}

CellButton::CellButton(CellIndex index, const QString& caption, const FontSpec& font, QWidget* parent)
    : QPushButton(caption, parent)
    , index_(index)
{
    setFont(designedFont(this->font(), font));
    // One palette, shared by the hundred cells.
    static const QPalette pinned = cellPalette();
    setPalette(pinned);
}

}  // namespace zarvo
