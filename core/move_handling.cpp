/*
 * Plays one click through to its end: the capture, the computer's reply or the change of turn, the
 * spoken phrase, and the closing boxes when the game is over. All of it works on the one GameState
 * passed in, and the steps depend on their order. BlackToMove must have its final value for the
 * turn before the phrase and the result are built, since both read colours from it. The counters
 * must be refreshed from the board before they are spoken or tested.
 */
#include "move_handling.h"

#include <string>

#include "capture_rule.h"
#include "computer_opponent.h"
#include "name_isolation.h"
#include "spoken_turn.h"

namespace zarvo {
namespace {

bool gameOver(const GameState& state)
{
    // Reads the counters, not the board, so it holds only right after recount. A colour with no
    // pieces left ends the game even while cells are still empty.
    return state.EmptyCount == 0 || state.WhiteCount == 0 || state.BlackCount == 0;
}

void showResult(Services& services, const std::string& text, std::string_view title)
{
    services.messageBox(text, title, MessageIcon::Information, MessageButtons::Ok);
}

// Single-player mode: judged for the colour in BlackToMove, which is the player's after a click.
void showResultAgainstComputer(const GameState& state, Services& services)
{
    if (state.BlackCount == state.WhiteCount) {
        showResult(services, isolated(state.PlayerName) + " and computer draw...", "Draw !!");
        return;
    }
    // Draws have returned above, so "black is not ahead" means white is. With black 40, white 60
    // and a white player, false == false gives a win.
    const bool playerWins = (state.BlackCount > state.WhiteCount) == state.BlackToMove;
    if (playerWins)
        showResult(services, isolated(state.PlayerName) + ", you win !", "Congratulations !!!");
    else
        showResult(services, isolated(state.PlayerName) + ", you lose !", "Try again !");
}

// Two players: the winner is named by the colour each player chose.
void showResultBetweenPlayers(const GameState& state, Services& services)
{
    if (state.BlackCount == state.WhiteCount) {
        showResult(
            services, isolated(state.PlayerName) + " and " + isolated(state.SecondPlayerName) + " draw...", "Draw !!");
        return;
    }
    // Same comparison, but against the colour fixed at the start. With black 30, white 70 and the
    // first player black, false == true is false, so the second player is named.
    const bool firstPlayerWins = (state.BlackCount > state.WhiteCount) == state.FirstPlayerBlack;
    const std::string& winner = firstPlayerWins ? state.PlayerName : state.SecondPlayerName;
    showResult(services, isolated(winner) + ", you win !", "Congratulations !!!");
}

// The turn as a screen reader tells it, before any result box.
std::string spokenTurn(const GameState& state, CellIndex cell, const PieceCounts& counts)
{
    if (state.SinglePlayer)
        return spokenTurnAgainstComputer(state.PlayerMoved, state.MoveMade, state.BestCell, counts);
    // After a move playTurn has already switched BlackToMove, so the mover is the opposite colour
    // and BlackToMove is the one to play next. Without a move only the refusal is said and the
    // names go unused.
    return spokenTurnBetweenPlayers(
        state.MoveMade, spokenPlayer(state, !state.BlackToMove), cell, counts, spokenPlayer(state, state.BlackToMove));
}

}  // namespace

std::string spokenPlayer(const GameState& state, bool black)
{
    if (state.SinglePlayer)
        return black == state.BlackToMove ? "You" : "Computer";
    return spokenName(black == state.FirstPlayerBlack ? state.PlayerName : state.SecondPlayerName, black);
}

void playTurn(GameState& state, CellBoard& board, Services& services, CellIndex cell)
{
    state.MoveMade = false;
    CheckChess(state, board, cell);
    if (state.SinglePlayer) {
        // Kept apart because the computer's turn reuses MoveMade; the phrase later reads
        // PlayerMoved for the click and MoveMade for the reply.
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
    services.announce(spokenTurn(state, cell, {state.EmptyCount, state.BlackCount, state.WhiteCount}));
    if (!gameOver(state))
        return;

    if (state.SinglePlayer)
        showResultAgainstComputer(state, services);
    else
        showResultBetweenPlayers(state, services);
    // Only a reply of No ends the program; any other reply falls through to Reset.
    state.Answer = services.messageBox("Play again ?", "Play again ?", MessageIcon::Question, MessageButtons::YesNo);
    if (state.Answer == kReplyNo) {
        services.messageBox("bye!", "See You~", MessageIcon::Information, MessageButtons::Ok);
        services.endProgram();
        return;
    }
    Reset(state, board);
}

}  // namespace zarvo
