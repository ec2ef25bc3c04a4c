// The board's fixed vocabulary: its size, the eight directions and the three cell texts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zarvo {

// A cell index: row * kBoardSide + column, row 0 at the top, column 0 at the left.
using CellIndex = std::int16_t;

inline constexpr int kBoardSide = 10;
inline constexpr int kLastLine = kBoardSide - 1;
inline constexpr int kCellCount = kBoardSide * kBoardSide;

constexpr int rowOf(int cell) { return cell / kBoardSide; }
constexpr int columnOf(int cell) { return cell % kBoardSide; }
// A row or column number on the board's outer ring.
constexpr bool onEdge(int line) { return line == 0 || line == kLastLine; }
constexpr bool onRing(int cell) { return onEdge(rowOf(cell)) || onEdge(columnOf(cell)); }

// Index offsets of the eight neighbours; every scan takes them in exactly this order.
inline constexpr std::array<int, 8> kDirections
    = {-kBoardSide - 1, -kBoardSide, -kBoardSide + 1, -1, +1, kBoardSide - 1, kBoardSide, kBoardSide + 1};

// The only texts a cell ever holds.
inline constexpr std::string_view kBlackPiece = "\u25CF";  // ●
inline constexpr std::string_view kWhitePiece = "\u25CB";  // ○
inline constexpr std::string_view kEmptyCell = "";

constexpr std::string_view pieceOf(bool black) { return black ? kBlackPiece : kWhitePiece; }

// Starting position: two pieces of each colour crossed in the middle.
inline constexpr std::array<CellIndex, 2> kStartingBlack = {44, 55};
inline constexpr std::array<CellIndex, 2> kStartingWhite = {45, 54};

}  // namespace zarvo
