#pragma once

#include "families/game_window.h"

namespace zarvo {

// The released game's window with the third preview's way of choosing the number of players: the
// second name is asked by a procedure of its own, the players list only ever sets a Players mark,
// and start-up leaves the marks as designed.
class Preview3Window final : public GameWindow {
public:
    explicit Preview3Window(UiServices& services);

protected:
    void Load() override;
    void Initialize() override { startUp(PlayersMarks::AsDesigned); }

private:
    void InputSecondPlayerName();
    void cobPlayers_Click();
    void mnuSinglePlayer_Click();
    void mnuTwoPlayers_Click();
};

}  // namespace zarvo
