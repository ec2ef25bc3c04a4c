/*
 * Words the board for a listener, as one cell, a whole row or column, or a list of moves. Each
 * phrase gets its content from contentOf, which takes any text other than the two pieces as empty,
 * as countPieces does. Rows and columns share spokenLine and differ only in the first cell and the
 * step. The board is only read.
 */
#include "spoken_board.h"

#include <array>

#include "spoken_turn.h"

namespace zarvo {
namespace {

std::string_view contentOf(std::string_view text)
{
    return text == kBlackPiece ? colourName(true) : text == kWhitePiece ? colourName(false) : "empty";
}

std::string capitalised(std::string_view word)
{
    std::string said(word);
    if (!said.empty() && said.front() >= 'a' && said.front() <= 'z')
        said.front() = static_cast<char>(said.front() - 'a' + 'A');
    return said;
}

// A row or a column: the board's cells from first on, step apart.
std::string spokenLine(std::string label, const CellBoard& board, int first, int step)
{
    std::array<std::string_view, kBoardSide> texts;
    // Column 2 starts at cell 2 and steps by kBoardSide: 2, 12, 22 and so on to 92. The views stay
    // valid while the phrase is built, as nothing writes a cell meanwhile.
    for (std::size_t at = 0; at < texts.size(); ++at)
        texts[at] = board.cellText(static_cast<CellIndex>(first + static_cast<int>(at) * step));
    std::string said = std::move(label) + ":";
    for (std::size_t at = 0; at < texts.size();) {
        std::size_t run = 1;
        // Compares contents, not raw texts, so differing texts that both count as empty join one
        // run. Three empty cells and then a black one give run 3 at 0, said "3 empty", then run 1
        // at 3, said "black".
        while (at + run < texts.size() && contentOf(texts[at + run]) == contentOf(texts[at]))
            ++run;
        said += at == 0 ? " " : ", ";
        if (run > 1)
            said += std::to_string(run) + " ";
        said += contentOf(texts[at]);
        at += run;
    }
    return said + ".";
}

}  // namespace

std::string spokenCell(CellIndex cell, std::string_view text, bool isMove)
{
    const bool empty = text != kBlackPiece && text != kWhitePiece;
    std::string said = capitalised(contentOf(text));
    if (isMove)
        said += empty ? ", a move" : ", a move over it";
    return said + ", row " + std::to_string(rowOf(cell) + 1) + ", column " + std::to_string(columnOf(cell) + 1);
}

std::string spokenRow(const CellBoard& board, int row)
{
    return spokenLine("Row " + std::to_string(row + 1), board, row * kBoardSide, 1);
}

std::string spokenColumn(const CellBoard& board, int column)
{
    return spokenLine("Column " + std::to_string(column + 1), board, column, kBoardSide);
}

std::string spokenMoves(const CellBoard& board, std::span<const CellIndex> moves)
{
    if (moves.empty())
        return std::string(kNoMove);
    std::string said = std::to_string(moves.size()) + (moves.size() == 1 ? " move:" : " moves:");
    for (std::size_t at = 0; at < moves.size(); ++at) {
        const CellIndex cell = moves[at];
        said += (at == 0 ? " " : "; ") + spokenPlace(cell);
        // The board must be the one the moves were found on, since "over" depends on what the cell
        // holds now.
        const std::string_view text = board.cellText(cell);
        if (text == kBlackPiece || text == kWhitePiece)
            said += std::string(" over ") + std::string(contentOf(text));
    }
    return said + ".";
}

}  // namespace zarvo
