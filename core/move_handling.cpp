#include "move_handling.h"

#include <string>

#include "capture_rule.h"
#include "computer_opponent.h"
#include "name_isolation.h"

namespace zarvo {
namespace {

bool gameOver(const GameState& state)
{
    return state.EmptyCount == 0 || state.WhiteCount == 0 || state.BlackCount == 0;
}

void announce(Services& services, const std::string& text, std::string_view title)
{
    services.messageBox(text, title, MessageIcon::Information, MessageButtons::Ok);
}

// Single-player mode: judged for the colour in BlackToMove, which is the player's after a click.
void announceAgainstComputer(const GameState& state, Services& services)
{
    if (state.BlackCount == state.WhiteCount) {
        announce(services, isolated(state.PlayerName) + " and computer draw...", "Draw !!");
        return;
    }
    const bool playerWins = (state.BlackCount > state.WhiteCount) == state.BlackToMove;
    if (playerWins)
        announce(services, isolated(state.PlayerName) + ", you win !", "Congratulations !!!");
    else
        announce(services, isolated(state.PlayerName) + ", you lose !", "Try again !");
}

// Two players: the winner is named by the colour each player chose.
void announceBetweenPlayers(const GameState& state, Services& services)
{
    if (state.BlackCount == state.WhiteCount) {
        announce(
            services, isolated(state.PlayerName) + " and " + isolated(state.SecondPlayerName) + " draw...", "Draw !!");
        return;
    }
    const bool firstPlayerWins = (state.BlackCount > state.WhiteCount) == state.FirstPlayerBlack;
    const std::string& winner = firstPlayerWins ? state.PlayerName : state.SecondPlayerName;
    announce(services, isolated(winner) + ", you win !", "Congratulations !!!");
}

}  // namespace

void playTurn(GameState& state, CellBoard& board, Services& services, CellIndex cell)
{
    state.MoveMade = false;
    CheckChess(state, board, cell);
    if (state.SinglePlayer) {
        state.PlayerMoved = state.MoveMade;
        if (state.PlayerMoved)
            state.BlackToMove = !state.BlackToMove;
        Chess_AI(state, board, state.PlayerMoved);
        // The turn comes back to the player whether the computer moved or passed.
        if (state.PlayerMoved)
            state.BlackToMove = !state.BlackToMove;
    } else if (state.MoveMade) {
        state.BlackToMove = !state.BlackToMove;
    }

    recount(state, board);
    if (!gameOver(state))
        return;

    if (state.SinglePlayer)
        announceAgainstComputer(state, services);
    else
        announceBetweenPlayers(state, services);
    state.Answer = services.messageBox("Play again ?", "Play again ?", MessageIcon::Question, MessageButtons::YesNo);
    if (state.Answer == kReplyNo) {
        services.messageBox("bye!", "See You~", MessageIcon::Information, MessageButtons::Ok);
        services.endProgram();
        return;
    }
    Reset(state, board);
}

}  // namespace zarvo
