#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "window/control_table.h"

namespace zarvo {

// A change to one control of a base window; what is left unset keeps the base's value.
struct ControlChange {
    const char* name;
    const char* text = nullptr;
    int width = 0;  // with height: 0 keeps the base's size
    int height = 0;
    int tabIndex = -1;
};

// A window described as another's with changes: some controls changed, some removed, some added
// (after the base's, so they lie above it).
std::vector<ControlSpec> patchControls(std::span<const ControlSpec> base, std::span<const ControlChange> changes,
    std::span<const char* const> removed, std::span<const ControlSpec> added);

// The menus without the named menu and its items.
std::vector<MenuSpec> menusWithout(std::span<const MenuSpec> base, std::string_view menu);

}  // namespace zarvo
