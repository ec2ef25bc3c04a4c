/*
 * Turns cells, counts and names into the short phrases of a spoken turn. The longer phrases are
 * joined from the shorter ones, so a change to spokenCounts or spokenNext also alters spokenScore.
 */
#include "spoken_turn.h"

#include "name_isolation.h"

namespace zarvo {
namespace {

std::string rowAndColumn(CellIndex cell)
{
    // Rows and columns are numbered from 0 in the code and from 1 in speech: row 3, column 4 is
    // said as "4, 5".
    return std::to_string(rowOf(cell) + 1) + ", " + std::to_string(columnOf(cell) + 1);
}

}  // namespace

std::string spokenCell(CellIndex cell, std::string_view text)
{
    // A text that is neither piece is told as "empty", whatever it holds.
    const bool piece = text == kBlackPiece || text == kWhitePiece;
    return "Row " + std::to_string(rowOf(cell) + 1) + ", column " + std::to_string(columnOf(cell) + 1) + ", "
        + std::string(piece ? colourName(text == kBlackPiece) : "empty");
}

std::string spokenMove(std::string_view who, CellIndex cell)
{
    return std::string(who) + " " + rowAndColumn(cell) + ".";
}

std::string spokenComputerMove(bool moved, CellIndex cell)
{
    // When the computer passes, the cell isn't read, so a stale one does no harm.
    return moved ? spokenMove("Computer", cell) : std::string("Computer passes.");
}

std::string spokenCounts(const PieceCounts& counts)
{
    return "Black " + std::to_string(counts.black) + ", white " + std::to_string(counts.white) + ".";
}

std::string spokenNext(std::string_view who) { return std::string(who) + " to play."; }

std::string spokenScore(const PieceCounts& counts, std::string_view next)
{
    return spokenCounts(counts) + " " + spokenNext(next);
}

std::string spokenName(std::string_view name, bool black)
{
    // A name of two spaces playing black becomes "Black", which spokenNext turns into "Black to
    // play."
    return saysNothing(name) ? std::string(capitalisedColourName(black)) : isolated(name);
}

std::string_view colourName(bool black) { return black ? "black" : "white"; }
std::string_view capitalisedColourName(bool black) { return black ? "Black" : "White"; }

}  // namespace zarvo
