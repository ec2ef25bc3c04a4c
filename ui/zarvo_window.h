#pragma once

#include "drop_down_list.h"
#include "form_window.h"
#include "game_state.h"

namespace zarvo {

// frmZarvoChess, the window of the released game: setup, play against the computer or between
// two players, the clock and the menu commands. Editions replace the players handling and the
// start-up through the virtual handlers.
class ZarvoWindow : public FormWindow {
public:
    explicit ZarvoWindow(UiServices& services);

    const GameState& state() const { return state_; }

protected:
    // Item positions of the players and who-first lists.
    static constexpr int kSingleItem = 0;
    static constexpr int kTwoItem = 1;
    static constexpr int kFirstPlayerItem = 0;
    static constexpr int kSecondPlayerItem = 1;

    // The name prompt.
    void Load() override;
    // The option lists, both Players marks cleared, the timer and a new game.
    void Initialize() override;
    virtual void cobPlayers_Click();
    virtual void mnuSinglePlayer_Click();
    virtual void mnuTwoPlayers_Click();

    // Initialize with or without clearing the Players marks.
    enum class PlayersMarks { Cleared, AsDesigned };
    void startUp(PlayersMarks marks);

    // Switches to two players and asks for the second name; a blank one falls back to one player
    // by selecting "Single" in the players list.
    enum class OnSecondName { CheckTwoPlayers, KeepMarks };
    void askSecondPlayerName(OnSecondName marks);
    void readinessTest();

    DropDownList& list(std::string_view name) const { return *control<DropDownList>(name); }

    GameState state_;

private:
    void cobSelectColours_Click();
    void cobwhoFirst_Click();
    void StartGame();
    void cmdStartgame_Click();
    void cmdChess_Click(CellIndex cell);
    void tmrTime_Timer();
    void mnuGame_New_Click();
};

}  // namespace zarvo
