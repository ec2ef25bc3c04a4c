/*
 * Builds a small form from constant tables of controls and menus, gathered in one description that
 * the constructor hands to the FormWindow base. Rows name their container or parent menu by
 * string, so a renamed control must be renamed wherever a row or the description refers to it.
 */
#include "test_window.h"

namespace zarvo::testing {
namespace {

// clang-format off
constexpr ControlSpec kControls[] = {
    //          name           kind                      container  left  top   width height text                 options   font tab
    ControlSpec{"fraOptions",  ControlKind::Frame,        nullptr,  6000, 120,  2400, 1500, "Options"},
    ControlSpec{"optBlack",    ControlKind::OptionButton, "fraOptions", 120, 240, 2100, 300,  "Play black",        0,        {},  2},
    ControlSpec{"txtNow",      ControlKind::TextBox,      "fraOptions", 120, 720, 2100, 375,  "",                  ReadOnly, {},  3},
    ControlSpec{"cmdStart",    ControlKind::PushButton,   nullptr,  6000, 1800, 2400, 600,  "Start",             0,        {},  1},
    ControlSpec{"cobChoice",   ControlKind::DropDownList, nullptr,  6000, 2520, 1800, 300,  "Choose..."},
    ControlSpec{"lblScore",    ControlKind::Label,        nullptr,  6000, 3000, 2400, 375,  "Ann : 2"},
    ControlSpec{"cmdChess",    ControlKind::CellGrid,     nullptr,  120,  120,  495,  495,  "",                  0,        {},  199},
};
constexpr MenuSpec kMenus[] = {
    {"mnuGame", nullptr, "&Game"},
    {"mnuGame_New", "mnuGame", "&New"},
    {"mnuTwo", "mnuGame", "&Two", MenuCheck::Unchecked},
    {"mnuOne", "mnuGame", "&One", MenuCheck::Checked},
};
// clang-format on

}  // namespace

const FormDescription& testForm()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const FormDescription form {.name = "frmTest",
        .clientWidth = 8700,
        .clientHeight = 6300,
        .controls = kControls,
        .menus = kMenus,
        .defaultButton = "cmdStart",
        .timer = "tmrTime",
        .timerInterval = 1000};
    return form;
}

TestWindow::TestWindow(UiServices& services)
    : FormWindow(testForm(), services)
{
    // The set is read at each call, so a test may fill it after construction: with moves {44},
    // cell 44 is a move and 45 is not.
    listenOnTheBoard([this](CellIndex cell) { return moves.contains(cell); },
        [] { return std::string("Black 2, white 2. Test to play."); });
}

}  // namespace zarvo::testing
