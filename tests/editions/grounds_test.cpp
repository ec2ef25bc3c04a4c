// A frame's cells and score lines paint the frame's ground under themselves, so that Qt paints no
// frame behind them: the window looks exactly as it did when Qt did, pixel for pixel, at the scale
// factor the test list runs these at (1, 1.25 and 2) and in a dark palette, and no frame is
// painted behind a cell in a game.
#include <QGroupBox>
#include <QScreen>

#include <optional>

#include "capture_rule.h"
#include "final_window.h"
#include "painting.h"
#include "preview1_window.h"
#include "preview2_window.h"
#include "preview3_window.h"
#include "window_fixture.h"

namespace zarvo::testing {
namespace {

// A window painted the program's way or the way before, started and shown.
template <class Window>
struct Painted {
    explicit Painted(bool now)
        : painting(now)
    { }
    Painting painting;
    ShownWindow<Window> shown;
};

// Black to move against the computer: the first of the capture rule's moves, as a player would
// find it.
std::optional<CellIndex> firstMove(FormWindow& window)
{
    ArrayBoard board = ArrayBoard::copyOf(ButtonBoard([&window] {
        std::array<QPushButton*, kCellCount> cells {};
        for (CellIndex cell = 0; cell < kCellCount; ++cell)
            cells[static_cast<std::size_t>(cell)] = window.cell(cell);
        return cells;
    }()));
    for (CellIndex cell = 0; cell < kCellCount; ++cell)
        if (captureLines(board, cell, true, CaptureMode::CountOnly).captured)
            return cell;
    return std::nullopt;
}

template <class Window>
void setUp(Window& window)
{
    if constexpr (std::is_base_of_v<GameWindow, Window>) {
        for (const char* name : {"cobSelectColours", "cobPlayers", "cobwhoFirst"})
            pick(*window.template control<DropDownList>(name), 0);
    } else {
        QTest::mouseClick(window.template control<QRadioButton>("optBlack"), Qt::LeftButton);
    }
    QTest::mouseClick(window.template control<QPushButton>("cmdStartgame"), Qt::LeftButton);
}

// The window after the same few moves and a tick of the clock: as its backing store holds it,
// painted a change at a time as on the screen, and painted afresh whole.
struct Looks {
    QImage onScreen;
    QImage afresh;
};

template <class Window>
Looks afterAGame(bool grounded)
{
    Painted<Window> painted(grounded);
    Window& window = painted.shown.window;
    setUp(window);
    if constexpr (std::is_same_v<Window, Preview1Window>) {
        // The first preview's walk shows a box at each step: one, for this move.
        painted.shown.script.expect(message("Index_loop : 45 xy : -1", "", MessageIcon::None, MessageButtons::Ok));
        clickCell(window, 46);
    } else {
        for (int move = 0; move < 3; ++move)
            if (const std::optional<CellIndex> cell = firstMove(window))
                clickCell(window, *cell);
    }
    tick(window);
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();
    return {window.screen()->grabWindow(window.winId()).toImage(), window.grab().toImage()};
}

// The first pixel that differs, for the failure message.
std::string firstDifference(const QImage& before, const QImage& now)
{
    if (before.size() != now.size())
        return "sizes differ";
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (before.pixel(x, y) != now.pixel(x, y))
                return "at " + std::to_string(x) + ", " + std::to_string(y) + ": #"
                    + QString::number(before.pixel(x, y), 16).toStdString() + " was, #"
                    + QString::number(now.pixel(x, y), 16).toStdString() + " is";
    return "none";
}

template <class Window>
void expectTheSameWindow()
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark palette" : "the desktop's palette");
        std::optional<DarkPalette> palette;
        if (dark)
            palette.emplace();
        const Looks before = afterAGame<Window>(false);
        const Looks now = afterAGame<Window>(true);
        EXPECT_FALSE(now.onScreen.isNull() || now.afresh.isNull());
        EXPECT_TRUE(now.onScreen == before.onScreen)
            << "on the screen, first difference " << firstDifference(before.onScreen, now.onScreen);
        EXPECT_TRUE(now.afresh == before.afresh)
            << "painted afresh, first difference " << firstDifference(before.afresh, now.afresh);
    }
}

TEST(Grounds, FinalLooksAsBefore) { expectTheSameWindow<FinalWindow>(); }
TEST(Grounds, Preview3LooksAsBefore) { expectTheSameWindow<Preview3Window>(); }
TEST(Grounds, Preview2LooksAsBefore) { expectTheSameWindow<Preview2Window>(); }
TEST(Grounds, Preview1LooksAsBefore) { expectTheSameWindow<Preview1Window>(); }

// Ten turns repaint their cells and never the board's frame behind them; left to Qt, every turn
// would.
TEST(Grounds, TenTurnsPaintNoFrameBehindACell)
{
    for (const bool grounded : {true, false}) {
        Painted<FinalWindow> painted(grounded);
        FinalWindow& window = painted.shown.window;
        setUp(window);
        QCoreApplication::processEvents();
        EventCounter frame(QEvent::Paint);
        window.control<QGroupBox>("fraChess")->installEventFilter(&frame);
        int turns = 0;
        for (; turns < 10; ++turns) {
            const std::optional<CellIndex> cell = firstMove(window);
            if (!cell)
                break;
            clickCell(window, *cell);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(turns, 10);
        if (grounded)
            EXPECT_EQ(frame.count, 0);
        else
            EXPECT_GE(frame.count, turns) << "the count would see a frame painted behind a cell";
    }
}

// A released cell, the player's piece on it and the computer's reply are painted in one pass,
// though the button repaints itself at once as it is released; as a click by the mouse, and by
// Space. Left to Qt, that repaint is a pass of its own; the press always is.
TEST(Grounds, AReleaseIsPaintedInOnePassWithItsTurn)
{
    for (const bool onePass : {true, false}) {
        Painted<FinalWindow> painted(onePass);
        FinalWindow& window = painted.shown.window;
        setUp(window);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EventCounter counter(QEvent::UpdateRequest);
        window.installEventFilter(&counter);
        for (const bool byMouse : {true, false}) {
            const std::optional<CellIndex> cell = firstMove(window);
            ASSERT_TRUE(cell);
            QPushButton* button = window.cell(*cell);
            button->setFocus();
            QCoreApplication::processEvents();
            const Pieces before = captionPieces(window);
            counter.count = 0;
            if (byMouse)
                QTest::mouseClick(button, Qt::LeftButton);
            else
                QTest::keyClick(button, Qt::Key_Space);
            QCoreApplication::processEvents();
            EXPECT_NE(captionPieces(window), before) << "the turn was played";
            // The press, then the release with the turn.
            EXPECT_EQ(counter.count, onePass ? 2 : 3) << (byMouse ? "by the mouse" : "by Space");
        }
        window.removeEventFilter(&counter);
    }
}

}  // namespace
}  // namespace zarvo::testing
