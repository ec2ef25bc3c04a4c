#pragma once

#include <string>

#include "families/draft_window.h"

namespace zarvo {

// What the first preview keeps of a game: the colour every click places and the player's name.
using Preview1State = DraftState;

// The first preview: one player placing the chosen colour with no change of turn, the capture
// walk that reports each step, and no end of game; New does nothing.
class Preview1Window final : public DraftWindow {
public:
    explicit Preview1Window(UiServices& services);

    const Preview1State& state() const { return state_; }

protected:
    // The name prompt alone.
    void Load() override;
    DraftState& record() override { return state_; }

private:
    void cmdChess_Click(CellIndex cell);
    void tmrTime_Timer();

    Preview1State state_;
};

}  // namespace zarvo
