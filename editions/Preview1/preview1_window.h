#pragma once

#include "preview2_window.h"

namespace zarvo {

// The first preview: one player placing the chosen colour with no change of turn, the capture
// walk that reports each step, and no end of game. Of the state it uses only BlackToMove and
// PlayerName.
class Preview1Window final : public Preview2Window {
public:
    explicit Preview1Window(UiServices& services);

protected:
    // The name prompt alone.
    void Load() override;
    void cmdChess_Click(CellIndex cell) override;
    void tmrTime_Timer() override;
    void mnuGame_New_Click() override { }
    void mnuAbout_About_Click() override { showAbout("   "); }
};

}  // namespace zarvo
