/*
 * Composes the phrases for a turn from a few small ones: place, move, counts and who plays next.
 * Each sentence carries its own full stop, so the larger phrases join them with a single space.
 * The functions work from their arguments alone, so the caller has to pass counts taken after the
 * turn.
 */
#include "spoken_turn.h"

#include "name_isolation.h"

namespace zarvo {

std::string spokenPlace(CellIndex cell)
{
    // Cell 34 is row 3, column 4 counted from 0, and is said "4, 5".
    return std::to_string(rowOf(cell) + 1) + ", " + std::to_string(columnOf(cell) + 1);
}

std::string spokenMove(std::string_view who, CellIndex cell)
{
    return std::string(who) + " " + spokenPlace(cell) + ".";
}

std::string spokenComputerMove(bool moved, CellIndex cell)
{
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

std::string spokenTurnAgainstComputer(bool playerMoved, bool computerMoved, CellIndex reply, const PieceCounts& counts)
{
    // A refused click ends here, so the reply and the counts are not looked at. The reply is read
    // only when the computer moved; after a pass it may hold any cell.
    if (!playerMoved)
        return std::string(kNotAMove);
    return (computerMoved ? spokenPlace(reply) + "." : std::string("Passes.")) + " " + spokenCounts(counts);
}

std::string spokenTurnBetweenPlayers(
    bool moved, std::string_view mover, CellIndex cell, const PieceCounts& counts, std::string_view next)
{
    if (!moved)
        return std::string(kNotAMove);
    return spokenMove(mover, cell) + " " + spokenCounts(counts) + " " + spokenNext(next);
}

std::string spokenPreviewTurn(
    bool placed, bool black, CellIndex cell, const PieceCounts& counts, std::optional<bool> nextBlack)
{
    // The counts are said only when a piece was placed, but the next colour follows a refusal too:
    // "Not a move. White to play." The test below asks whether nextBlack is present, so one
    // holding false still names white.
    std::string said
        = placed ? spokenMove(capitalisedColourName(black), cell) + " " + spokenCounts(counts) : std::string(kNotAMove);
    // Appended a piece at a time: GCC 12 takes " " + a temporary string for an overlapping copy.
    if (nextBlack)
        said.append(" ").append(spokenNext(capitalisedColourName(*nextBlack)));
    return said;
}

std::string spokenName(std::string_view name, bool black)
{
    // An empty name counts as saying nothing, so its player is called "Black" or "White". Any
    // other name keeps its isolate marks in the phrase.
    return saysNothing(name) ? std::string(capitalisedColourName(black)) : isolated(name);
}

std::string_view colourName(bool black) { return black ? "black" : "white"; }
std::string_view capitalisedColourName(bool black) { return black ? "Black" : "White"; }

}  // namespace zarvo
