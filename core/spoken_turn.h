#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board_vocabulary.h"
#include "cell_board.h"

namespace zarvo {

// What a screen reader is told of a turn, short and in the order a listener needs it: the reply,
// the counts, whose turn. A listener's speech runs at about 15 characters a second, and the key
// that made the move is echoed first (a third of a second for "space"), so a phrase that ends its
// counts within 28 characters is heard up to them before a calm player's next key, 2.2 s after
// the last: against the computer the reply is its cell alone. A mover is named first, a cell is
// its row and then its column, counted from 1 at the top left, and the counts are
// "Black N, white M".

// "4, 5"
std::string spokenPlace(CellIndex cell);
// "<who> 4, 5."
std::string spokenMove(std::string_view who, CellIndex cell);
// "Computer 4, 5." when it moved, else "Computer passes.": the computer's opening, told with the
// start caption.
std::string spokenComputerMove(bool moved, CellIndex cell);
// "Black 4, white 1."
std::string spokenCounts(const PieceCounts& counts);
// "<who> to play."
std::string spokenNext(std::string_view who);
// The counts and whose turn it is: "Black 4, white 1. Bob to play."
std::string spokenScore(const PieceCounts& counts, std::string_view next);

// A click against the computer: "Not a move." when the player's cell was none, else the reply,
// "4, 5. Black 3, white 3." or "Passes. Black 4, white 2.": the player knows the cell they played.
std::string spokenTurnAgainstComputer(bool playerMoved, bool computerMoved, CellIndex reply, const PieceCounts& counts);
// A click between two players: "Ann 4, 6. Black 4, white 1. Bob to play.", or "Not a move.".
std::string spokenTurnBetweenPlayers(
    bool moved, std::string_view mover, CellIndex cell, const PieceCounts& counts, std::string_view next);
// A click in a preview, told by colour: "Black 5, 7. Black 4, white 1." or "Not a move.", followed,
// where turns alternate, by the colour to move next: " White to play.".
std::string spokenPreviewTurn(
    bool placed, bool black, CellIndex cell, const PieceCounts& counts, std::optional<bool> nextBlack = std::nullopt);

// A typed name as a phrase says it: in an isolate, so that its direction marks act on nothing
// after it; a name with nothing to say, such as one of spaces, is said as the colour it plays.
std::string spokenName(std::string_view name, bool black);

// "black" or "white"; capitalised, to open a sentence.
std::string_view colourName(bool black);
std::string_view capitalisedColourName(bool black);

inline constexpr std::string_view kNotAMove = "Not a move.";
inline constexpr std::string_view kNothingToRepeat = "Nothing said yet.";

}  // namespace zarvo
