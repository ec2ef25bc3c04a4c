#pragma once

#include <string>
#include <string_view>

#include "board_vocabulary.h"
#include "cell_board.h"

namespace zarvo {

// What a screen reader is told of a turn on the board, in the pieces that make up its one short
// phrase: "Ann played row 5, column 7, turning 1. Black 4, white 1."

// "row 5, column 7": rows and columns counted from 1 at the top left.
std::string spokenPlace(CellIndex cell);
// "<who> played row 5, column 7, turning 2."
std::string spokenMove(std::string_view who, CellIndex cell, int turned);
// "Black 4, white 1."
std::string spokenCounts(const PieceCounts& counts);
// "black" or "white"; capitalised, to open a sentence.
std::string_view colourName(bool black);
std::string_view capitalisedColourName(bool black);

// "<who> to play white."
std::string spokenNext(std::string_view who, bool black);

inline constexpr std::string_view kNotAMove = "Not a move.";

// "Computer played row 4, column 5, turning 1." when it moved, else "Computer passed."
std::string spokenComputerMove(bool moved, CellIndex cell, int turned);

// The pieces of one colour in a count.
constexpr int piecesOf(const PieceCounts& counts, bool black) { return black ? counts.black : counts.white; }

// The pieces a move turned, from the mover's count before it and after it: the new piece on an
// empty cell is the one that was not turned.
constexpr int turnedBy(const PieceCounts& before, const PieceCounts& after, bool black)
{
    return piecesOf(after, black) - piecesOf(before, black) - 1;
}

}  // namespace zarvo
