#pragma once

#include <Qt>

#include <functional>
#include <string>
#include <vector>

#include "board_vocabulary.h"
#include "cell_board.h"
#include "move_rule.h"
#include "ui_services.h"

class QKeyEvent;

namespace zarvo {

// A key that a listener presses on the board, and its answer for the cell with the focus. An
// answer says something or moves the focus; it changes nothing in the game or on the screen.
struct BoardKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;  // exactly these, the keypad's aside
    std::function<void(CellIndex cell)> answer;
};

// The entry for the key event, or none.
const BoardKey* boardKeyFor(const std::vector<BoardKey>& keys, const QKeyEvent& event);

// What the listener's keys ask of a window: its board, its program's rule for a move, the counts
// and whose turn as S says them, where its answers are spoken, and how the focus reaches a cell.
struct BoardQuestions {
    const CellBoard& board;
    const MoveRule& rule;
    std::function<std::string()> score;
    UiServices& services;
    std::function<void(CellIndex)> focus;
};

// The keys every board answers: S the counts and whose turn, H the focused cell's row, V its
// column, M the moves, N and Shift+N the focus to the next and the previous move, R the game's
// last phrase again. None is a key the window uses otherwise (Tab, the arrows, Space, Enter,
// Alt with a menu's letter). The questions must outlive the keys.
std::vector<BoardKey> listeningKeys(const BoardQuestions& questions);

}  // namespace zarvo
