#pragma once

#include <cstdint>
#include <string>

#include "board_vocabulary.h"
#include "cell_board.h"

namespace zarvo {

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

// Sets the three counters from the board.
void recount(GameState& state, const CellBoard& board);

}  // namespace zarvo
