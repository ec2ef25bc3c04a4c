#pragma once

#include <cstdint>
#include <string>

#include "form_window.h"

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

    void open() override { Load(); }

    const Preview2State& state() const { return state_; }

protected:
    // The first preview's window, with the handlers it shares wired to the controls it has.
    Preview2Window(const FormDescription& form, UiServices& services);

    virtual void Load();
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
    void mnuSinglePlayer_Click();
    void mnuTwoPlayers_Click();

    bool announcing_ = false;
};

}  // namespace zarvo
