#pragma once

#include "zarvo_window.h"

namespace zarvo {

// The released game with the third preview's way of choosing the number of players: the second
// name is asked by a procedure of its own, the players list only ever sets a Players mark, and
// start-up leaves the marks as designed.
class Preview3Window final : public ZarvoWindow {
public:
    using ZarvoWindow::ZarvoWindow;

protected:
    void cobPlayers_Click() override;
    void mnuSinglePlayer_Click() override;
    void mnuTwoPlayers_Click() override;
    // The released game's start-up, leaving the Players marks as the window has them.
    void Initialize() override { startUp(PlayersMarks::AsDesigned); }

private:
    void InputSecondPlayerName();
};

}  // namespace zarvo
