// The game core on the array board: one capture probe, the computer's full scan and move, and a
// whole game of the computer against itself.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "array_board.h"
#include "capture_rule.h"
#include "computer_opponent.h"
#include "game_state.h"
#include "move_handling.h"

// Counts heap allocations, to show that the hot path makes none. GCC sees the replaced operators
// inlined into library code and takes malloc/free for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> allocations {0};
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace zarvo {
namespace {

// Reports the allocations made per iteration of the measured loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& run)
        : run_(run)
        , start_(allocations.load())
    { }
    ~AllocationCounter()
    {
        run_.counters["allocs/iter"]
            = benchmark::Counter(static_cast<double>(allocations.load() - start_), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& run_;
    long start_;
};

// A mid-game position reached by a fixed sequence of computer moves from the start.
ArrayBoard midGame(GameState& state)
{
    ArrayBoard board;
    Reset(state, board);
    state.BlackToMove = true;
    for (int move = 0; move < 24; ++move) {
        Chess_AI(state, board, true);
        state.BlackToMove = !state.BlackToMove;
    }
    return board;
}

// Probes the cell the computer would play there, so that the scan finds lines to count.
void BM_CheckChessOneCell(benchmark::State& run)
{
    GameState state;
    ArrayBoard board = midGame(state);
    GameState choice = state;
    ArrayBoard scratch = board;
    Chess_AI(choice, scratch, true);
    state.ProbeOnly = true;
    AllocationCounter counter(run);
    for (auto _ : run) {
        state.FlipScore = 0;
        CheckChess(state, board, choice.BestCell);
        benchmark::DoNotOptimize(state.FlipScore);
    }
    run.counters["score"] = choice.BestScore;
}
BENCHMARK(BM_CheckChessOneCell);

void BM_ChessAIMidGame(benchmark::State& run)
{
    GameState start;
    const ArrayBoard position = midGame(start);
    // Restoring the position is part of each iteration; it costs a small fraction of the scan.
    AllocationCounter counter(run);
    for (auto _ : run) {
        GameState state = start;
        ArrayBoard board = position;
        Chess_AI(state, board, true);
        benchmark::DoNotOptimize(state.BestCell);
    }
}
BENCHMARK(BM_ChessAIMidGame);

class Silent final : public Services {
public:
    std::int16_t messageBox(std::string_view, std::string_view, MessageIcon, MessageButtons) override
    {
        return kReplyNo;
    }
    void endProgram() override { ended = true; }
    void announce(std::string_view) override { }
    bool ended = false;
};

// The clicking side plays the computer's own choice, so both sides are the computer.
void BM_WholeComputerGame(benchmark::State& run)
{
    for (auto _ : run) {
        GameState state;
        ArrayBoard board;
        Silent services;
        Reset(state, board);
        state.BlackToMove = true;
        while (!services.ended) {
            GameState probe = state;
            ArrayBoard copy = board;
            Chess_AI(probe, copy, true);
            if (probe.BestScore == 0)
                break;
            playTurn(state, board, services, probe.BestCell);
        }
        benchmark::DoNotOptimize(state.BlackCount);
    }
}
BENCHMARK(BM_WholeComputerGame);

}  // namespace
}  // namespace zarvo

BENCHMARK_MAIN();
