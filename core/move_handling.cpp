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

// The turn as a screen reader tells it, before any result box: the mover's move or that it was
// none, the computer's reply or pass, the counts and, between two players, who moves next.
std::string spokenTurn(const GameState& state, CellIndex cell, const PieceCounts& before, const PieceCounts& afterMove,
    const PieceCounts& after)
{
    if (state.SinglePlayer) {
        if (!state.PlayerMoved)
            return std::string(kNotAMove);
        const bool playerBlack = state.BlackToMove;
        return spokenMove("You", cell, turnedBy(before, afterMove, playerBlack)) + " "
            + spokenComputerMove(state.MoveMade, state.BestCell, turnedBy(afterMove, after, !playerBlack)) + " "
            + spokenCounts(after);
    }
    if (!state.MoveMade)
        return std::string(kNotAMove);
    const bool moverBlack = !state.BlackToMove;
    const auto nameFor = [&state](bool black) -> const std::string& {
        return black == state.FirstPlayerBlack ? state.PlayerName : state.SecondPlayerName;
    };
    return spokenMove(nameFor(moverBlack), cell, turnedBy(before, after, moverBlack)) + " " + spokenCounts(after) + " "
        + spokenNext(nameFor(state.BlackToMove), state.BlackToMove);
}

}  // namespace

void playTurn(GameState& state, CellBoard& board, Services& services, CellIndex cell)
{
    const PieceCounts before = countPieces(board);
    state.MoveMade = false;
    CheckChess(state, board, cell);
    const PieceCounts afterMove = countPieces(board);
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
    services.announce(
        spokenTurn(state, cell, before, afterMove, {state.EmptyCount, state.BlackCount, state.WhiteCount}));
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
