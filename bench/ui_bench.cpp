// One full click turn (the player's move, the computer's reply, the recount) on the real window's
// cell buttons, offscreen unless QT_QPA_PLATFORM says otherwise, beside the same turn on the array
// board; on the window, also told through its announcer, as the program tells a screen reader; and
// the whole turn as the player sees it, from the press to the last repaint on the screen, with the
// frames grounding their cells as the program does and, in the same run, without, as before.
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "array_board.h"
#include "computer_opponent.h"
#include "final_window.h"
#include "move_handling.h"
#include "painting.h"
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

// Until every change so far is painted, flushed and on the X server: the posted repaints are
// done, and a round trip to the server returns once it has taken in every request before it, the
// shared-memory images of the flushes among them. Elsewhere, the repaints alone.
void untilOnScreen()
{
    QCoreApplication::processEvents();
    if (const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* connection = x11->connection();
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
}

// One turn, by the cell's click; with onScreen, as a player plays it: press and release, each until
// it is on the screen. Apart, so that a profiler can count this alone (valgrind's callgrind with
// --toggle-collect='*turnAsThePlayerSeesIt*').
[[gnu::noinline]] void turnAsThePlayerSeesIt(QPushButton& cell, bool onScreen)
{
    if (!onScreen) {
        cell.click();
        return;
    }
    QTest::mousePress(&cell, Qt::LeftButton);
    untilOnScreen();
    QTest::mouseRelease(&cell, Qt::LeftButton);
    untilOnScreen();
}

// Clicks the real cell button of a started game in frmZarvoChess; with onScreen, as a player does,
// press and release, each until it is on the screen. The paint passes a turn takes, and the
// frame's paints behind its cells, are counted.
void clickTurnOnWindowButtons(benchmark::State& run, UiServices& services, bool onScreen, bool paintingNow = true)
{
    const Position position = midGame();
    const testing::Painting painting(paintingNow);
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
    testing::EventCounter frame(QEvent::Paint);
    testing::EventCounter passes(QEvent::UpdateRequest);
    if (onScreen) {
        untilOnScreen();
        window.control<QGroupBox>("fraChess")->installEventFilter(&frame);
        window.installEventFilter(&passes);
    }
    QPushButton* clicked = window.cell(static_cast<CellIndex>(position.click));
    int turnPasses = 0;
    std::vector<double> turns;  // each turn's time on the wall, in microseconds
    for (auto _ : run) {
        run.PauseTiming();
        copyBoard(position.board, captions);
        if (onScreen)
            untilOnScreen();
        const int before = passes.count;
        const auto began = std::chrono::steady_clock::now();
        run.ResumeTiming();
        turnAsThePlayerSeesIt(*clicked, onScreen);
        run.PauseTiming();
        turns.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began).count());
        turnPasses += passes.count - before;
        run.ResumeTiming();
    }
    window.control<QGroupBox>("fraChess")->removeEventFilter(&frame);
    window.removeEventFilter(&passes);
    if (onScreen) {
        run.counters["passes"] = benchmark::Counter(turnPasses, benchmark::Counter::kAvgIterations);
        run.counters["framePaints"] = benchmark::Counter(frame.count, benchmark::Counter::kAvgIterations);
        std::ranges::sort(turns);
        const auto quantile
            = [&turns](double q) { return turns[static_cast<std::size_t>(q * static_cast<double>(turns.size() - 1))]; };
        run.counters["p50_us"] = quantile(0.5);
        run.counters["p90_us"] = quantile(0.9);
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

// The whole turn on the screen, as the player sees it: told to nobody (0), through the announcer
// with no screen reader listening, as for a sighted player (1), and with one listening (2); the
// first also painted as the program painted it before (painting:0: the frames painted behind the
// cells, the release's repaint a pass of its own), so that one run gives the ratio of the two.
void BM_ClickTurnOnScreen(benchmark::State& run)
{
    Quiet quiet;
    Speaking speaking;
    Announcer::assumeListening = run.range(0) == 2;
    clickTurnOnWindowButtons(
        run, run.range(0) == 0 ? static_cast<UiServices&>(quiet) : speaking, true, run.range(1) == 1);
    Announcer::assumeListening = false;
}
BENCHMARK(BM_ClickTurnOnScreen)
    ->ArgNames({"told", "painting"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zarvo
