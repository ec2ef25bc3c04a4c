#include "button_board.h"

#include "string_conversion.h"

namespace zarvo {
namespace {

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

const QString& captionOf(std::string_view text)
{
    static const QString empty;
    return text == kBlackPiece ? blackCaption() : text == kWhitePiece ? whiteCaption() : empty;
}

}  // namespace

// Captions are compared, not converted, so reading a cell allocates nothing. Only the three cell
// texts are ever written, so any other caption would be none of the pieces.
std::string_view ButtonBoard::textOf(const QString& caption)
{
    if (caption == blackCaption())
        return kBlackPiece;
    if (caption == whiteCaption())
        return kWhitePiece;
    return kEmptyCell;
}

std::string_view ButtonBoard::cellText(CellIndex cell) const
{
    return textOf(cells_[static_cast<std::size_t>(cell)]->text());
}

void ButtonBoard::setCellText(CellIndex cell, std::string_view text)
{
    cells_[static_cast<std::size_t>(cell)]->setText(captionOf(text));
}

}  // namespace zarvo
