#pragma once

#include <array>
#include <span>

#include "controls/control_options.h"

namespace zarvo {

// A window described as data: its controls and menus in tables, built by one builder.

enum class ControlKind { Frame, PushButton, DropDownList, OptionButton, Label, TextBox, CellGrid };

// One control. Positions and sizes are in twips from the container's client area. Controls are
// created in table order, so a later control lies above an earlier one it overlaps. The cell grid
// gives the first cell's place and size, and in tabIndex the tab position of cell 0; cell i has
// tab position tabIndex - i.
struct ControlSpec {
    const char* name;
    ControlKind kind;
    const char* container;  // nullptr: the window
    int left;
    int top;
    int width;
    int height;
    const char* text = "";
    unsigned options = 0;
    FontSpec font = {};
    int tabIndex = -1;
};

enum class MenuCheck { None, Unchecked, Checked };

// A menu (no parent) or an item of the menu named as its parent.
struct MenuSpec {
    const char* name;
    const char* parent;
    const char* caption;
    MenuCheck check = MenuCheck::None;
};

// What a screen reader says of a control whose own text does not tell what it is for.
struct SpokenText {
    const char* name;
    const char* accessibleName = nullptr;  // nullptr keeps the control's own
    const char* description = nullptr;
};

struct FormDescription {
    const char* name;
    int clientWidth;  // twips
    int clientHeight;
    std::span<const ControlSpec> controls;
    std::span<const MenuSpec> menus;
    const char* defaultButton = nullptr;
    const char* timer = nullptr;
    int timerInterval = 0;  // ms
    std::span<const SpokenText> spoken = {};
};

inline constexpr int kTwipsPerPixel = 15;
constexpr int pixels(int twips) { return twips / kTwipsPerPixel; }

// Board cells stand this far apart, left to left and top to top.
inline constexpr int kCellPitchTwips = 600;

}  // namespace zarvo
