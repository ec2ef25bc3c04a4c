/*
 * Builds the first preview's window description by patching a copy of the draft form: controls are
 * changed, taken out and added, one menu is dropped and the spoken texts are replaced. The tables
 * are compile-time data; preview1Form() applies them once, on its first call, and hands out the
 * same object from then on.
 */
#include "preview1_form.h"

#include <array>
#include <vector>

#include "families/draft_form.h"
#include "families/shared_values.h"
#include "window/control_patch.h"

namespace zarvo {
namespace {

constexpr FontSpec kClockFont {kClockFamilies, 15.75, true};
constexpr unsigned kClockBox = ReadOnly | Centred | ButtonFace;

// clang-format off
constexpr std::array kChanges{
    ControlChange{.name = "fraChoose",        .text = "Please Choose One",          .tabIndex = 3},
    ControlChange{.name = "cmdStartgame",     .text = "Choose an option at above~", .tabIndex = 1},
    ControlChange{.name = "fraTimeAndDate",   .width = 2775, .height = 1215,        .tabIndex = 4},
    ControlChange{.name = "optWhite",         .tabIndex = 2},
    ControlChange{.name = "optBlack",         .tabIndex = 6},
    ControlChange{.name = "fraChess",         .tabIndex = 7},
    ControlChange{.name = "cmdChess",         .tabIndex = 107},
    ControlChange{.name = "fraScore",         .tabIndex = 108},
    ControlChange{.name = "lblScorePlayer",   .tabIndex = 109},
    ControlChange{.name = "lblScoreComputer", .tabIndex = 110},
};

constexpr std::array<const char*, 3> kRemoved{"txtNow", "comSelectColours", "comPlayFirstOrSecond"};

// The boxes fit fraTimeAndDate as resized above: 240 + 2295 leaves 240 of its 2775 width on the
// right, and 720 + 375 = 1095 stays within its 1215 height. Tab positions 0 and 5 are the ones
// kChanges leaves free below 7.
constexpr std::array kAdded{
    //          name       kind                  container         left top  width height text options    font        tab
    ControlSpec{"txtTime", ControlKind::TextBox, "fraTimeAndDate", 240, 240, 2295, 375,  "", kClockBox, kClockFont, 0},
    ControlSpec{"txtDate", ControlKind::TextBox, "fraTimeAndDate", 240, 720, 2295, 375,  "", kClockBox, kClockFont, 5},
};

constexpr std::array kSpoken{
    SpokenText{.name = "fraChess", .description = kBoardDescription},
    SpokenText{.name = "txtTime",  .accessibleName = "Time"},
    SpokenText{.name = "txtDate",  .accessibleName = "Date"},
};
// clang-format on

}  // namespace

const FormDescription& preview1Form()
{
    static const FormDescription form = [] {
        FormDescription patched = draftForm();
        // Static, like the menus below, so both lists outlive this lambda and the form may go on
        // referring to them.
        static const std::vector<ControlSpec> controls = patchControls(patched.controls, kChanges, kRemoved, kAdded);
        static const std::vector<MenuSpec> menus = menusWithout(patched.menus, "mnuPlayers");
        patched.controls = controls;
        patched.menus = menus;
        patched.spoken = kSpoken;
        return patched;
    }();
    return form;
}

}  // namespace zarvo
