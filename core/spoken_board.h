#pragma once

#include <span>
#include <string>
#include <string_view>

#include "board_vocabulary.h"
#include "cell_board.h"

namespace zarvo {

// What a listener is told of the board itself: a cell as the focus reaches it, a whole row or
// column, and the moves. Each says first what a glance takes in first, so that it is heard early:
// a cell its content, a line its runs, the moves their number. Cells are numbered from 1, the row
// first, as in the turn's phrases (spoken_turn.h).

// "Black, row 5, column 6", "Empty, a move, row 5, column 6": the content within the first six
// characters, then whether the side to move can play there, then the place. An occupied cell a
// move may take, as in the second preview, is "White, a move over it, row 5, column 6".
std::string spokenCell(CellIndex cell, std::string_view text, bool isMove);

// "Row 4: 3 empty, black, 2 white, 4 empty.": a run of equal cells is one count and its content,
// a run of one its content alone. Row and column are numbered from 0 here, from 1 when said.
std::string spokenRow(const CellBoard& board, int row);
std::string spokenColumn(const CellBoard& board, int column);

// "3 moves: 4, 3; 5, 7; 6, 2.", "1 move: 4, 3." or "No move.": the cells in the order given, each
// row then column; one that holds a piece is "5, 5 over white".
std::string spokenMoves(const CellBoard& board, std::span<const CellIndex> moves);

inline constexpr std::string_view kNoMove = "No move.";

}  // namespace zarvo
