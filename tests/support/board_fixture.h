#pragma once

#include <string>
#include <vector>

#include "array_board.h"
#include "game_state.h"

namespace zarvo::testing {

// A sparse description of a board: the cells of each colour, every other cell empty.
struct Pieces {
    std::vector<int> black;
    std::vector<int> white;
    bool operator==(const Pieces&) const = default;
};
void PrintTo(const Pieces& pieces, std::ostream* out);

ArrayBoard boardWith(const Pieces& pieces);
ArrayBoard startingBoard();
void place(CellBoard& board, const Pieces& pieces);
Pieces piecesOf(const CellBoard& board);
// Ten rows of x (black), o (white) and . (empty), for failure messages.
std::string picture(const CellBoard& board);
bool holdsOnlyCellTexts(const CellBoard& board);
// The record's three counters, to compare with countPieces in one expectation.
PieceCounts countsOf(const GameState& state);

}  // namespace zarvo::testing

namespace zarvo {
void PrintTo(const PieceCounts& counts, std::ostream* out);

}  // namespace zarvo
