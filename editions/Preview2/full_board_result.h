#pragma once

#include <optional>
#include <string_view>

#include "cell_board.h"

namespace zarvo {

// The second preview's judgement of a full board, told from the side of the colour the next click
// would place: "You Win !" when that colour has more pieces, "You lose !" when it has fewer,
// "Draw...." when the counts are equal. None while a cell is empty.
std::optional<std::string_view> fullBoardResult(const PieceCounts& counts, bool blackToMove);

}  // namespace zarvo
