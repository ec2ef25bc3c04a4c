#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "families/draft_window.h"
#include "game_state.h"

namespace zarvo {

// What the second preview keeps of a game; the board is the cell captions as everywhere.
struct Preview2State : DraftState {
    std::int16_t TurnsAlternate = kFlagClear;
    bool MoveMade = false;
    std::int16_t EmptyCount = 0;
    std::int16_t BlackCount = 0;
    std::int16_t WhiteCount = 0;
};

// The second preview: no computer opponent, the colour from two option buttons, a click that may
// overwrite an occupied cell, turns that alternate once Two Players has been chosen, and a clock
// tick that judges a full board.
class Preview2Window final : public DraftWindow {
public:
    explicit Preview2Window(UiServices& services);

    const Preview2State& state() const { return state_; }

protected:
    // The name prompt, then the colour list's two items. There is no Initialize.
    void Load() override;
    DraftState& record() override { return state_; }

private:
    void cmdChess_Click(CellIndex cell);
    void tmrTime_Timer();
    // The full-board box, opened just after the tick that found the board full.
    void showResult(std::string_view result);
    void comSelectColours_Change();
    void mnuGame_New_Click();
    void mnuSinglePlayer_Click();
    void mnuTwoPlayers_Click();

    Preview2State state_;
    bool showingResult_ = false;
};

}  // namespace zarvo
