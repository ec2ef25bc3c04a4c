#pragma once

#include <cstdint>
#include <string>

#include "form_window.h"
#include "game_state.h"

namespace zarvo {

// What the second preview keeps of a game; the board is the cell captions as everywhere.
struct Preview2State {
    bool BlackToMove = false;
    std::int16_t TurnsAlternate = kFlagClear;
    bool MoveMade = false;
    std::int16_t EmptyCount = 0;
    std::int16_t BlackCount = 0;
    std::int16_t WhiteCount = 0;
    std::string PlayerName;
};

// The second preview: no computer opponent, the colour from two option buttons, a click that may
// overwrite an occupied cell, turns that alternate once Two Players has been chosen, and a clock
// tick that judges a full board. The first preview builds on it.
class Preview2Window : public FormWindow {
public:
    explicit Preview2Window(UiServices& services);

    const Preview2State& state() const { return state_; }

protected:
    // A window of this family: the handlers of the controls that both previews have.
    Preview2Window(const FormDescription& form, UiServices& services);

    // The name prompt, then the colour list's two items. There is no Initialize.
    void Load() override;
    virtual void cmdChess_Click(CellIndex cell);
    virtual void tmrTime_Timer();
    virtual void mnuGame_New_Click();
    virtual void mnuAbout_About_Click();

    void showScores(std::int16_t black, std::int16_t white);

    Preview2State state_;

private:
    void choose(bool black);
    void cmdStartgame_Click();
    void comSelectColours_Change();
    // The full-board box, opened just after the tick that found the board full.
    void announceResult(std::string_view result);
    void mnuSinglePlayer_Click();
    void mnuTwoPlayers_Click();

    bool announcing_ = false;
};

}  // namespace zarvo
