/*
 * Keeps no text of its own: each read and write goes through a cell button's caption, with
 * CellButton translating both ways.
 */
#include "window/button_board.h"

#include "controls/cell_button.h"

namespace zarvo {

std::string_view ButtonBoard::cellText(CellIndex cell) const
{
    return CellButton::textOf(cells_[static_cast<std::size_t>(cell)]->text());
}

void ButtonBoard::setCellText(CellIndex cell, std::string_view text)
{
    cells_[static_cast<std::size_t>(cell)]->setText(CellButton::captionOf(text));
}

}  // namespace zarvo
