// One full click turn (the player's move, the computer's reply, the recount) on the real window's
// cell buttons, offscreen unless QT_QPA_PLATFORM says otherwise, beside the same turn on the array
// board; on the window, also told through its announcer, as the program tells a screen reader.
#include <QPushButton>

#include <benchmark/benchmark.h>

#include "array_board.h"
#include "computer_opponent.h"
#include "final_window.h"
#include "move_handling.h"
#include "speech/announcer.h"
#include "string_conversion.h"
#include "window/button_board.h"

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
    void answer(std::string_view) override { }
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

// Clicks the real cell button of a started game in frmZarvoChess; with onScreen, until the turn
// is on the screen.
void clickTurnOnWindowButtons(benchmark::State& run, UiServices& services, bool onScreen)
{
    const Position position = midGame();
    FinalWindow window(services);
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
        if (onScreen)
            QCoreApplication::processEvents();
    }
}

void BM_ClickTurnOnWindowButtons(benchmark::State& run)
{
    Quiet services;
    clickTurnOnWindowButtons(run, services, false);
}
BENCHMARK(BM_ClickTurnOnWindowButtons)->Unit(benchmark::kMicrosecond);

// The quiet services but that, as the program's own, they tell each phrase through the window's
// announcer.
class Speaking final : public UiServices {
public:
    std::int16_t messageBox(std::string_view, std::string_view, MessageIcon, MessageButtons) override
    {
        return kReplyNo;
    }
    void endProgram() override { }
    void announce(std::string_view phrase) override { announcer_->announce(toQt(phrase)); }
    void answer(std::string_view phrase) override { announcer_->answer(toQt(phrase)); }
    void repeatLastPhrase() override { announcer_->repeatLast(); }
    void speakIn(Announcer& announcer) override { announcer_ = &announcer; }
    std::string inputBox(std::string_view, std::string_view) override { return "Bench"; }
    QString shortDate() override { return {}; }
    QString timeWithSeconds() override { return {}; }
    QString generalDateTime() override { return {}; }

private:
    Announcer* announcer_ = nullptr;
};

// The whole turn on the screen: told to nobody (0), through the announcer with no screen reader
// listening, as for a sighted player (1), and with one listening (2).
void BM_ClickTurnOnScreen(benchmark::State& run)
{
    Quiet quiet;
    Speaking speaking;
    Announcer::assumeListening = run.range(0) == 2;
    clickTurnOnWindowButtons(run, run.range(0) == 0 ? static_cast<UiServices&>(quiet) : speaking, true);
    Announcer::assumeListening = false;
}
BENCHMARK(BM_ClickTurnOnScreen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zarvo
