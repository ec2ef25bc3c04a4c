#pragma once

#include "controls/drop_down_list.h"
#include "game_state.h"
#include "window/form_window.h"

namespace zarvo {

// The family of the released game's window frmZarvoChess, as the released game and the third
// preview share it: the window as designed, the game record, and the handlers both have (the
// colour and who-first lists, the start button, a click on the board, the clock and score lines,
// New, Exit, Time and Date, About), the name prompt, and the wiring of the players list and the
// Players commands. Each program adds its start-up and its own handling of those three.
class GameWindow : public FormWindow {
public:
    const GameState& state() const { return state_; }

protected:
    explicit GameWindow(UiServices& services);

    // The game record, as the program's own handlers change it.
    GameState& record() { return state_; }

    // The name prompt, the same in both programs.
    void Load() final;
    // The players list and the Players commands, which each program handles its own way.
    virtual void cobPlayers_Click() = 0;
    virtual void mnuSinglePlayer_Click() = 0;
    virtual void mnuTwoPlayers_Click() = 0;

    // Item positions of the players and who-first lists.
    static constexpr int kSingleItem = 0;
    static constexpr int kTwoItem = 1;
    static constexpr int kFirstPlayerItem = 0;
    static constexpr int kSecondPlayerItem = 1;

    // The creation handling after the name prompt: the option lists, the Players marks cleared or
    // left as designed, the timer and a new game.
    enum class PlayersMarks { Cleared, AsDesigned };
    void startUp(PlayersMarks marks);

    // Switches to two players and asks for the second name; a blank one falls back to one player
    // by selecting "Single" in the players list.
    enum class OnSecondName { CheckTwoPlayers, KeepMarks };
    void askSecondPlayerName(OnSecondName marks);
    void readinessTest();

    DropDownList& list(std::string_view name) const { return *control<DropDownList>(name); }

private:
    void cobSelectColours_Click();
    void cobwhoFirst_Click();
    void StartGame();
    void cmdStartgame_Click();
    void cmdChess_Click(CellIndex cell);
    void tmrTime_Timer();
    void mnuGame_New_Click();
    // The counts on the board as it stands and whose turn it is, as S says them.
    std::string spokenScore();

    GameState state_;
};

}  // namespace zarvo
