#include "controls/cell_button.h"

#include <QEvent>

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
    // Released comes just after the button's own repaint and before Clicked, whose handler may
    // open a box that must see the board painted behind it.
    connect(this, &QAbstractButton::released, this, [this] {
        if (releasing_) {
            releasing_ = false;
            window()->removeEventFilter(this);
            update();
        }
    });
}

// The repaint is an update request sent to the window at once; held back, what it was to paint
// stays marked, and the next request, which the turn's changes post, paints it with them.
bool CellButton::eventFilter(QObject* watched, QEvent* event)
{
    if (releasing_ && watched == window() && event->type() == QEvent::UpdateRequest)
        return true;
    return QPushButton::eventFilter(watched, event);
}

template <class Release>
void CellButton::releaseInOnePass(Release release)
{
    if (releasesInOnePass && isDown() && window()) {
        releasing_ = true;
        window()->installEventFilter(this);
    }
    release();
    if (releasing_) {
        // Released after all, or not at all: the repaint goes ahead as Qt meant it.
        releasing_ = false;
        window()->removeEventFilter(this);
        update();
    }
}

void CellButton::mouseReleaseEvent(QMouseEvent* event)
{
    releaseInOnePass([this, event] { QPushButton::mouseReleaseEvent(event); });
}

void CellButton::keyReleaseEvent(QKeyEvent* event)
{
    releaseInOnePass([this, event] { QPushButton::keyReleaseEvent(event); });
}

}  // namespace zarvo
