/*
 * Describes the released game's window as constant tables, which buildForm turns into widgets and
 * menus. Row order matters: a container or parent menu is looked up by name, so it must come
 * before its children. cobSelectColours is placed over fraChoose but belongs to the client area,
 * so its left of 6720 counts from the window, while cobPlayers' 360 counts from the frame. Both
 * come out at 6720. The window code finds controls by these same names, so renaming a row means
 * changing its handlers too.
 */
#include "families/game_form.h"

#include <array>

#include "families/shared_values.h"

namespace zarvo {
namespace {

// Used by both clock boxes, so date and time keep the same look.
constexpr FontSpec kClockFont {kClockFamilies, 14.25, true};
// MultiLine is what makes makeControl build a MultiLineBox instead of a OneLineBox. The other
// flags are passed on to that box.
constexpr unsigned kClockBox = ReadOnly | MultiLine | Centred | ButtonFace;

using enum ControlKind;

// clang-format off
constexpr std::array kControls{
    //          name                kind          container         left  top   width height text                                  options   font        tab
    ControlSpec{"fraChess",         Frame,        nullptr,          120,  240,  6135, 6375, "Chess Board",                         Disabled, {},         8},
    ControlSpec{"cmdChess",         CellGrid,     "fraChess",       120,  240,  495,  495,  "",                                    0,        kCellFont,  108},
    ControlSpec{"fraChoose",        Frame,        nullptr,          6360, 240,  2535, 2175, "Player's Perferences",                0,        {},         6},
    ControlSpec{"cobSelectColours", DropDownList, nullptr,          6720, 720,  1815, 300,  "Play As...",                          0,        {},         1},
    ControlSpec{"cobPlayers",       DropDownList, "fraChoose",      360,  960,  1815, 300,  "No. of Players...",                   0,        {},         2},
    ControlSpec{"cobwhoFirst",      DropDownList, "fraChoose",      360,  1440, 1815, 300,  "Who Play First...",                   0,        {},         3},
    ControlSpec{"cmdStartgame",     PushButton,   nullptr,          6360, 2760, 2535, 615,  "Please choose the options above~",    Disabled, {},         5},
    ControlSpec{"fraScore",         Frame,        nullptr,          6360, 3600, 2535, 1215, "Scores",                              0,        {},         109},
    ControlSpec{"lblScorePlayer",   Label,        "fraScore",       240,  240,  1815, 375,  "Player : 2",                          0,        {},         0},
    ControlSpec{"lblScoreComputer", Label,        "fraScore",       240,  720,  1815, 375,  "Computer : 2",                        0,        {},         110},
    ControlSpec{"fraTimeAndDate",   Frame,        nullptr,          6360, 4920, 2535, 1335, "Time and Date",                       0,        {},         7},
    ControlSpec{"txtDate",          TextBox,      "fraTimeAndDate", 120,  240,  2295, 495,  "",                                    kClockBox, kClockFont, 4},
    ControlSpec{"txtTime",          TextBox,      "fraTimeAndDate", 120,  720,  2295, 495,  "",                                    kClockBox, kClockFont, 111},
};

// mnuGame also carries the window-list flag, which shows nothing in a single-window program.
constexpr std::array kMenus{
    MenuSpec{"mnuGame",         nullptr,      "&Game"},
    MenuSpec{"mnuGame_New",     "mnuGame",    "&New"},
    MenuSpec{"mnuGame_Exit",    "mnuGame",    "E&xit"},
    MenuSpec{"mnuPlayers",      nullptr,      "&Players"},
    MenuSpec{"mnuSinglePlayer", "mnuPlayers", "Single Player (&1)", MenuCheck::Unchecked},
    MenuSpec{"mnuTwoPlayers",   "mnuPlayers", "Two Players (&2)",   MenuCheck::Unchecked},
    MenuSpec{"mnuSetting",      nullptr,      "&Setting"},
    MenuSpec{"mnuTimeAndDate",  "mnuSetting", "&Time and Date",     MenuCheck::Checked},
    MenuSpec{"mnuAbout",        nullptr,      "&About"},
    MenuSpec{"mnuAbout_About",  "mnuAbout",   "&About this game"},
};

// The text boxes have no caption and start empty, so their names have to come from here. The lists
// need names because their field text changes with each pick, and a screen reader should still
// hear what is being chosen. fraChess gets a description only, which leaves its name to the
// frame's title.
constexpr std::array kSpoken{
    SpokenText{.name = "fraChess",         .description = kBoardDescription},
    SpokenText{.name = "cobSelectColours", .accessibleName = "Colour you play"},
    SpokenText{.name = "cobPlayers",       .accessibleName = "Number of players"},
    SpokenText{.name = "cobwhoFirst",      .accessibleName = "Who moves first"},
    SpokenText{.name = "txtDate",          .accessibleName = "Date"},
    SpokenText{.name = "txtTime",          .accessibleName = "Time"},
};
// clang-format on

constexpr FormDescription kForm {.name = "frmZarvoChess",
    .clientWidth = 9000,
    .clientHeight = 6705,
    .controls = kControls,
    .menus = kMenus,
    .defaultButton = "cmdStartgame",
    .timer = "tmrTime",
    .timerInterval = 1000,
    .spoken = kSpoken};

}  // namespace

// Read when the window is built and again by GameWindow::startUp, which takes the timer interval
// from it, so 1000 is set in one place.
const FormDescription& gameForm() { return kForm; }
// kMenus is a compile-time constant, so the draft form may call this during its own static
// initialisation, whichever file comes first. A change to a row changes the previews' menus too:
// DraftWindow attaches handlers to mnuGame_Exit and mnuTimeAndDate by name.
std::span<const MenuSpec> zarvoMenus() { return kMenus; }

}  // namespace zarvo
