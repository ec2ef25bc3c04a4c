#include "spoken_turn.h"

namespace zarvo {

std::string spokenPlace(CellIndex cell)
{
    return "row " + std::to_string(rowOf(cell) + 1) + ", column " + std::to_string(columnOf(cell) + 1);
}

std::string spokenMove(std::string_view who, CellIndex cell, int turned)
{
    return std::string(who) + " played " + spokenPlace(cell) + ", turning " + std::to_string(turned) + ".";
}

std::string spokenComputerMove(bool moved, CellIndex cell, int turned)
{
    return moved ? spokenMove("Computer", cell, turned) : std::string("Computer passed.");
}

std::string spokenCounts(const PieceCounts& counts)
{
    return "Black " + std::to_string(counts.black) + ", white " + std::to_string(counts.white) + ".";
}

std::string spokenNext(std::string_view who, bool black)
{
    return std::string(who) + " to play " + std::string(colourName(black)) + ".";
}

std::string_view colourName(bool black) { return black ? "black" : "white"; }
std::string_view capitalisedColourName(bool black) { return black ? "Black" : "White"; }

}  // namespace zarvo
