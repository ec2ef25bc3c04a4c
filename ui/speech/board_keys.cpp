/*
 * Ties keys pressed on a board cell to spoken answers or a move of the focus. listeningKeys builds
 * the table, boardKeyFor picks the entry for an event, and the entry's action takes the cell.
 * Actions read the board and rule when they run, so answers follow the current position.
 */
#include "speech/board_keys.h"

#include <QKeyEvent>

#include "spoken_board.h"

namespace zarvo {

// The result points into `keys`, so it holds only while that vector lives unchanged; null means no
// entry matches.
const BoardKey* boardKeyFor(const std::vector<BoardKey>& keys, const QKeyEvent& event)
{
    // Keypad keys carry an extra modifier that would defeat the exact comparison below. Other
    // modifiers must match: Ctrl+S finds nothing.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    for (const BoardKey& entry : keys)
        if (entry.key == event.key() && entry.modifiers == modifiers)
            return &entry;
    return nullptr;
}

namespace {

// The focus to the next move that way; a cell the focus is already on is said again, as moving
// there would not be heard.
void focusNextMove(const BoardQuestions& asked, CellIndex from, Reading direction)
{
    const std::optional<CellIndex> next = nextMove(asked.rule, from, direction);
    if (!next)
        asked.services.answer(kNoMove);
    else if (*next == from)
        asked.services.answer(spokenCell(from, asked.board.cellText(from), true));
    else
        asked.focus(*next);
}

}  // namespace

std::vector<BoardKey> listeningKeys(const BoardQuestions& asked)
{
    // The actions capture this pointer, not a copy, so `asked` must outlive the returned table.
    const BoardQuestions* questions = &asked;
    return {
        {Qt::Key_S, Qt::NoModifier, [questions](CellIndex) { questions->services.answer(questions->score()); }},
        {Qt::Key_H, Qt::NoModifier,
            [questions](CellIndex cell) { questions->services.answer(spokenRow(questions->board, rowOf(cell))); }},
        {Qt::Key_V, Qt::NoModifier,
            [questions](
                CellIndex cell) { questions->services.answer(spokenColumn(questions->board, columnOf(cell))); }},
        {Qt::Key_M, Qt::NoModifier,
            [questions](
                CellIndex) { questions->services.answer(spokenMoves(questions->board, movesBy(questions->rule))); }},
        {Qt::Key_N, Qt::NoModifier, [questions](CellIndex cell) { focusNextMove(*questions, cell, Reading::Forward); }},
        {Qt::Key_N, Qt::ShiftModifier,
            [questions](CellIndex cell) { focusNextMove(*questions, cell, Reading::Backward); }},
        {Qt::Key_R, Qt::NoModifier, [questions](CellIndex) { questions->services.repeatLastPhrase(); }},
    };
}

}  // namespace zarvo
