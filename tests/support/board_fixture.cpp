/*
 * Turns a board into forms a test can write down or compare, and back: lists of cell numbers, a
 * text picture, three counters. place writes a whole position and piecesOf reads one by scanning
 * cells upwards, so its lists come out ascending. Pieces compares its vectors in order, so an
 * expected value must list its cells ascending too: {12, 5} does not equal the {5, 12} read back.
 */
#include "board_fixture.h"

#include <ostream>

namespace zarvo::testing {

void PrintTo(const Pieces& pieces, std::ostream* out)
{
    const auto list = [out](const char* name, const std::vector<int>& cells) {
        *out << name << " {";
        for (std::size_t i = 0; i < cells.size(); ++i)
            *out << (i ? ", " : "") << cells[i];
        *out << "}";
    };
    list("black", pieces.black);
    *out << " ";
    list("white", pieces.white);
}

// Every cell is emptied first, so nothing of an earlier position stays. White is written last: a
// cell named in both lists ends up white.
void place(CellBoard& board, const Pieces& pieces)
{
    for (CellIndex cell = 0; cell < kCellCount; ++cell)
        board.setCellText(cell, kEmptyCell);
    for (const int cell : pieces.black)
        board.setCellText(static_cast<CellIndex>(cell), kBlackPiece);
    for (const int cell : pieces.white)
        board.setCellText(static_cast<CellIndex>(cell), kWhitePiece);
}

ArrayBoard boardWith(const Pieces& pieces)
{
    ArrayBoard board;
    place(board, pieces);
    return board;
}

ArrayBoard startingBoard()
{
    ArrayBoard board;
    writeStartingPosition(board);
    return board;
}

Pieces piecesOf(const CellBoard& board)
{
    Pieces pieces;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        if (board.cellText(cell) == kBlackPiece)
            pieces.black.push_back(cell);
        else if (board.cellText(cell) == kWhitePiece)
            pieces.white.push_back(cell);
    }
    return pieces;
}

// Any text that is neither piece shows as a dot, so a stray text looks empty here;
// holdsOnlyCellTexts tells the two apart.
std::string picture(const CellBoard& board)
{
    std::string rows;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        const std::string_view text = board.cellText(cell);
        rows += text == kBlackPiece ? 'x' : text == kWhitePiece ? 'o' : '.';
        if (columnOf(cell) == kLastLine)
            rows += '\n';
    }
    return rows;
}

bool holdsOnlyCellTexts(const CellBoard& board)
{
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        const std::string_view text = board.cellText(cell);
        if (text != kBlackPiece && text != kWhitePiece && text != kEmptyCell)
            return false;
    }
    return true;
}

PieceCounts countsOf(const GameState& state) { return {state.EmptyCount, state.BlackCount, state.WhiteCount}; }

}  // namespace zarvo::testing

namespace zarvo {
void PrintTo(const PieceCounts& counts, std::ostream* out)
{
    *out << counts.empty << " empty, " << counts.black << " black, " << counts.white << " white";
}
}  // namespace zarvo
