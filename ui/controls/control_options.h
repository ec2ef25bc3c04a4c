#pragma once

#include <span>

namespace zarvo {

// What a window's table asks of one control besides its kind and place: a set of options and a
// font. The controls read them; the tables' schema (window/control_table.h) carries them.

enum ControlOption : unsigned {
    Disabled = 1u << 0,
    ReadOnly = 1u << 1,
    MultiLine = 1u << 2,
    Centred = 1u << 3,
    ButtonFace = 1u << 4,  // background in the button-face colour
};

// A font by its families, the designed one first and then the stand-ins to try where it is
// missing; no family means the window's own font.
struct FontSpec {
    std::span<const char* const> families = {};
    double points = 0;
    bool bold = false;
};

}  // namespace zarvo
