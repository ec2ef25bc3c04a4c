#pragma once

#include <cstdint>
#include <string>

#include "board_vocabulary.h"
#include "cell_board.h"

namespace zarvo {

// The record's integer flags store true as -1, as its boolean flags mean it.
inline constexpr std::int16_t kFlagSet = -1;
inline constexpr std::int16_t kFlagClear = 0;

// Everything a window knows about its game besides the board itself. Created all false, zero and
// empty; reset in place for a new game, never rebuilt.
struct GameState {
    bool BlackToMove = false;
    bool SinglePlayer = false;
    bool PlayerFirst = false;
    bool MoveMade = false;
    bool ProbeOnly = false;
    bool PlayerMoved = false;
    bool ColourChosen = false;
    bool PlayersChosen = false;
    std::int16_t WhoFirstChosen = kFlagClear;
    std::int16_t EmptyCount = 0;
    std::int16_t BlackCount = 0;
    std::int16_t WhiteCount = 0;
    std::int16_t FlipScore = 0;
    std::int16_t BestScore = 0;
    CellIndex BestCell = 0;
    std::int16_t Answer = 0;
    std::string PlayerName;  // UTF-8, exactly as typed
    std::string SecondPlayerName;
    // The first player's colour, fixed when the colour is chosen: BlackToMove alternates in a
    // two-player game and cannot tell afterwards which name goes with which colour.
    bool FirstPlayerBlack = false;
};

// A new game: the starting position, one player against the computer, the player to click first.
void Reset(GameState& state, CellBoard& board);

// Sets the three counters of a record from the board: of GameState, or of an earlier edition's
// record with the same three fields.
template <class Record>
void recount(Record& state, const CellBoard& board)
{
    const PieceCounts counts = countPieces(board);
    state.EmptyCount = counts.empty;
    state.BlackCount = counts.black;
    state.WhiteCount = counts.white;
}

}  // namespace zarvo
