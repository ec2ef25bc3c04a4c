#pragma once

#include <cstdint>

#include "cell_board.h"
#include "game_state.h"

namespace zarvo {

enum class CaptureMode { Apply, CountOnly };

// Whether a click on an occupied cell is refused (the released game) or may overwrite it when it
// closes a line (the second preview).
enum class OccupiedCell { Refused, Overwritten };

struct Capture {
    bool captured = false;  // at least one line
    std::int16_t score = 0;  // over the captured lines: pieces turned + 1
    bool operator==(const Capture&) const = default;
};

// The capture rule for one cell and the mover's colour.
Capture captureLines(CellBoard& board, CellIndex cell, bool blackToMove, CaptureMode mode,
    OccupiedCell occupied = OccupiedCell::Refused);

// The capture rule as the game calls it: for BlackToMove, counting only while ProbeOnly is set;
// clears MoveMade first, then reports through MoveMade and grows FlipScore.
void CheckChess(GameState& state, CellBoard& board, CellIndex cell);

}  // namespace zarvo
