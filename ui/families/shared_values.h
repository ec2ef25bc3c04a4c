#pragma once

#include <array>

#include "window/control_table.h"

namespace zarvo {

// The values the windows' tables share: the cells' font, the clocks' serif and what a screen
// reader says of the board.

// The cells' font; each stand-in shows "●" and "○" at about the designed size. AR PL UMing is the
// designed font's metric-compatible free stand-in, with the CJK glyphs a Taiwanese clock needs.
inline constexpr std::array<const char*, 4> kCellFamilies {"新細明體", "AR PL UMing TW", "PMingLiU", "DejaVu Sans"};
inline constexpr FontSpec kCellFont {kCellFamilies, 24, false};

// The clock boxes' serif, with its metric-compatible free stand-in.
inline constexpr std::array<const char*, 3> kClockFamilies {"Times New Roman", "Liberation Serif", "DejaVu Serif"};

// The board frame's description where a piece goes on an empty cell only.
inline constexpr const char* kBoardDescription
    = "Ten rows of ten cells, row 1 at the top and column 1 at the left. Press an empty cell to place a piece; "
      "the arrow keys move between cells. H reads the row, V the column, M the moves, N goes to the next move.";

// The second preview's, where a piece may also go over one that a line of the mover's closes.
inline constexpr const char* kOverwritingBoardDescription
    = "Ten rows of ten cells, row 1 at the top and column 1 at the left. Press a cell to place a piece, an "
      "empty one or one from which a line of the other colour runs to a piece of yours; the arrow keys move "
      "between cells. H reads the row, V the column, M the moves, N goes to the next move.";

}  // namespace zarvo
