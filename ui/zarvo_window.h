#pragma once

#include "drop_down_list.h"
#include "form_window.h"
#include "game_state.h"

namespace zarvo {

// frmZarvoChess, the window of the released game: setup, play against the computer or between
// two players, the clock and the menu commands. Editions replace the players handling through
// the virtual handlers.
class ZarvoWindow : public FormWindow {
public:
    explicit ZarvoWindow(UiServices& services);

    // Start-up: the name prompt, the option lists, the timer and a new game; the window is shown
    // afterwards.
    void Initialize();
    void open() override { Initialize(); }

    const GameState& state() const { return state_; }

protected:
    // Item positions of the lists.
    static constexpr int kBlackItem = 0;
    static constexpr int kWhiteItem = 1;
    static constexpr int kSingleItem = 0;
    static constexpr int kTwoItem = 1;
    static constexpr int kFirstPlayerItem = 0;
    static constexpr int kSecondPlayerItem = 1;

    virtual void cobPlayers_Click();
    virtual void mnuSinglePlayer_Click();
    virtual void mnuTwoPlayers_Click();
    // Start-up clears both Players marks.
    virtual void clearPlayersMarks();

    enum class OnSecondName { CheckTwoPlayers, KeepMarks };
    // Switches to two players and asks for the second name; a blank one falls back to one player
    // by selecting "Single" in the players list.
    void askSecondPlayerName(OnSecondName marks);
    void readinessTest();

    DropDownList& list(std::string_view name) const { return *control<DropDownList>(name); }

    GameState state_;

private:
    void Load();
    void cobSelectColours_Click();
    void cobwhoFirst_Click();
    void StartGame();
    void cmdStartgame_Click();
    void cmdChess_Click(CellIndex cell);
    void tmrTime_Timer();
    void mnuGame_New_Click();
};

}  // namespace zarvo
