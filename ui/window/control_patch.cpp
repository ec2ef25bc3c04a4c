/*
 * Derives one window's tables from another's by editing a copy, so the base stays untouched.
 * Controls are removed, then changed, then added to, and table order is kept because it decides
 * which control lies on top.
 */
#include "window/control_patch.h"

#include <algorithm>
#include <cassert>

namespace zarvo {

std::vector<ControlSpec> patchControls(std::span<const ControlSpec> base, std::span<const ControlChange> changes,
    std::span<const char* const> removed, std::span<const ControlSpec> added)
{
    std::vector<ControlSpec> controls(base.begin(), base.end());
    std::erase_if(controls, [removed](const ControlSpec& control) {
        return std::ranges::any_of(
            removed, [&control](const char* name) { return std::string_view(name) == control.name; });
    });
    // A change can name neither a removed control nor an added one, since it is looked up between
    // the two steps.
    for (const ControlChange& change : changes) {
        const auto control = std::ranges::find(controls, std::string_view(change.name), &ControlSpec::name);
        assert(control != controls.end());
        if (change.text)
            control->text = change.text;
        // The width alone decides: with a width of 0 the height is not read.
        if (change.width) {
            control->width = change.width;
            control->height = change.height;
        }
        if (change.tabIndex >= 0)
            control->tabIndex = change.tabIndex;
    }
    controls.insert(controls.end(), added.begin(), added.end());
    return controls;
}

std::vector<MenuSpec> menusWithout(std::span<const MenuSpec> base, std::string_view menu)
{
    // Top-level menus have a null parent, which must be tested before it is compared.
    std::vector<MenuSpec> menus;
    for (const MenuSpec& spec : base)
        if (spec.name != menu && (!spec.parent || spec.parent != menu))
            menus.push_back(spec);
    return menus;
}

}  // namespace zarvo
