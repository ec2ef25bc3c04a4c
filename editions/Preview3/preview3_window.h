#pragma once

#include "families/game_window.h"

namespace zarvo {

// The released game's window with the third preview's way of choosing the number of players: the
// second name is asked by a procedure of its own, the players list only ever sets a Players mark,
// and start-up leaves the marks as designed.
class Preview3Window final : public GameWindow {
public:
    explicit Preview3Window(UiServices& services)
        : GameWindow(services)
    { }

protected:
    void Initialize() override { startUp(PlayersMarks::AsDesigned); }

    void cobPlayers_Click() override;
    void mnuSinglePlayer_Click() override;
    void mnuTwoPlayers_Click() override;

private:
    void InputSecondPlayerName();
};

}  // namespace zarvo
