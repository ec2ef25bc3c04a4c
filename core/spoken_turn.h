#pragma once

#include <string>
#include <string_view>

#include "board_vocabulary.h"
#include "cell_board.h"

namespace zarvo {

// What a screen reader is told of a turn, short and in the order a listener needs it: the reply,
// the counts, whose turn ("Computer 4, 5. Black 3, white 3."). At 15 characters a second, the
// pace of a listener's speech, that is heard before a calm player's next key. A mover is named
// first, a cell is its row and then its column, counted from 1 at the top left, and the counts are
// "Black N, white M".

// "Row 5, column 7, black": a cell as a screen reader names it when the focus is on it, from its
// text; an empty one is "empty".
std::string spokenCell(CellIndex cell, std::string_view text);
// "<who> 5, 7."
std::string spokenMove(std::string_view who, CellIndex cell);
// "Computer 4, 5." when it moved, else "Computer passes."
std::string spokenComputerMove(bool moved, CellIndex cell);
// "Black 4, white 1."
std::string spokenCounts(const PieceCounts& counts);
// "<who> to play."
std::string spokenNext(std::string_view who);
// The counts and whose turn it is: "Black 4, white 1. Bob to play."
std::string spokenScore(const PieceCounts& counts, std::string_view next);

// A typed name as a phrase says it: in an isolate, so that its direction marks act on nothing
// after it; a name with nothing to say, such as one of spaces, is said as the colour it plays.
std::string spokenName(std::string_view name, bool black);

// "black" or "white"; capitalised, to open a sentence.
std::string_view colourName(bool black);
std::string_view capitalisedColourName(bool black);

inline constexpr std::string_view kNotAMove = "Not a move.";
inline constexpr std::string_view kNothingToRepeat = "Nothing said yet.";

}  // namespace zarvo
