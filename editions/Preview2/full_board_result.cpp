/*
 * Judges the counts alone, testing for empty cells first so that equal counts in mid-game are no
 * draw.
 */
#include "full_board_result.h"

namespace zarvo {

std::optional<std::string_view> fullBoardResult(const PieceCounts& counts, bool blackToMove)
{
    if (counts.empty != 0)
        return std::nullopt;
    if (counts.black == counts.white)
        return "Draw....";
    // With black 30 and white 34, blackToMove gives "You lose !", and white to move "You Win !".
    const bool moverAhead = blackToMove ? counts.black > counts.white : counts.white > counts.black;
    return moverAhead ? "You Win !" : "You lose !";
}

}  // namespace zarvo
