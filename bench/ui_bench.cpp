// One full click turn (the player's move, the computer's reply, the recount) on the real window's
// cell buttons, offscreen, beside the same turn on the array board.
#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include "array_board.h"
#include "button_board.h"
#include "computer_opponent.h"
#include "desktop_integration.h"
#include "move_handling.h"
#include "zarvo_window.h"

namespace zarvo {
namespace {

class Quiet final : public UiServices {
public:
    std::int16_t messageBox(std::string_view, std::string_view, MessageIcon, MessageButtons) override
    {
        return kReplyNo;
    }
    void endProgram() override { }
    void announce(std::string_view) override { }
    void repeatLastPhrase() override { }
    std::string inputBox(std::string_view, std::string_view) override { return "Bench"; }
    QString shortDate() override { return {}; }
    QString timeWithSeconds() override { return {}; }
    QString generalDateTime() override { return {}; }
};

// A mid-game position with black to move, and the cell the player clicks there.
struct Position {
    ArrayBoard board;
    int click = -1;
};

Position midGame()
{
    Position position;
    GameState state;
    Reset(state, position.board);
    state.BlackToMove = true;
    for (int move = 0; move < 24; ++move) {
        Chess_AI(state, position.board, true);
        state.BlackToMove = !state.BlackToMove;
    }
    ArrayBoard scratch = position.board;
    Chess_AI(state, scratch, true);
    position.click = state.BestCell;
    return position;
}

void copyBoard(const CellBoard& from, CellBoard& to)
{
    for (CellIndex cell = 0; cell < kCellCount; ++cell)
        to.setCellText(cell, from.cellText(cell));
}

void BM_ClickTurnOnArrayBoard(benchmark::State& run)
{
    const Position position = midGame();
    Quiet services;
    for (auto _ : run) {
        run.PauseTiming();
        ArrayBoard board = position.board;
        GameState state;
        state.SinglePlayer = true;
        state.BlackToMove = true;
        run.ResumeTiming();
        playTurn(state, board, services, static_cast<CellIndex>(position.click));
    }
}
BENCHMARK(BM_ClickTurnOnArrayBoard)->Unit(benchmark::kMicrosecond);

// Clicks the real cell button of a started game in frmZarvoChess.
void BM_ClickTurnOnWindowButtons(benchmark::State& run)
{
    const Position position = midGame();
    Quiet services;
    ZarvoWindow window(services);
    window.open();
    for (DropDownList* list : window.findChildren<DropDownList*>())
        list->setSelectedPosition(0);
    window.control<QPushButton>("cmdStartgame")->click();
    window.show();
    std::array<QPushButton*, kCellCount> cells {};
    for (CellIndex cell = 0; cell < kCellCount; ++cell)
        cells[static_cast<std::size_t>(cell)] = window.cell(cell);
    ButtonBoard captions(cells);
    for (auto _ : run) {
        run.PauseTiming();
        copyBoard(position.board, captions);
        run.ResumeTiming();
        window.cell(static_cast<CellIndex>(position.click))->click();
    }
}
BENCHMARK(BM_ClickTurnOnWindowButtons)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zarvo

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    zarvo::integrateWithDesktop();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
