/*
 * Lays out the previews' window as constant tables: one row for each control or grid, a second
 * table of spoken texts, and a form record that joins both to the released game's menus. buildForm
 * walks the rows from top to bottom, so a frame stands before the controls that name it as their
 * container. optBlack and optWhite lie over fraChoose without being its children and must also
 * follow it, since a later sibling is stacked on top. The grid's cells count down from tab
 * position 105 to 6, so no other row may use those numbers.
 */
#include "families/draft_form.h"

#include <array>

#include "families/game_form.h"
#include "families/shared_values.h"

namespace zarvo {
namespace {

using enum ControlKind;

// Smaller than the 14.25 of the released window's clock boxes, because here one box holds both
// date and time.
constexpr FontSpec kNowFont {kClockFamilies, 12, true};

// clang-format off
constexpr std::array kControls{
    //          name                    kind          container         left  top   width height text                                options                         font        tab
    ControlSpec{"fraChess",             Frame,        nullptr,          120,  240,  6135, 6375, "Chess Board",                       Disabled,                       {},         5},
    ControlSpec{"cmdChess",             CellGrid,     "fraChess",       120,  240,  495,  495,  "",                                  0,                              kCellFont,  105},
    ControlSpec{"fraChoose",            Frame,        nullptr,          6360, 240,  2775, 1815, "Player's Perferences",              0,                              {},         3},
    ControlSpec{"optBlack",             OptionButton, nullptr,          6480, 720,  2295, 495,  "Play as BLACK (You First)",         0,                              {},         109},
    ControlSpec{"optWhite",             OptionButton, nullptr,          6480, 1320, 2295, 495,  "Play as WHITE (Computer First)",    0,                              {},         107},
    ControlSpec{"cmdStartgame",         PushButton,   nullptr,          6360, 2160, 2775, 375,  "Please choose the options above~",  Disabled,                       {},         2},
    ControlSpec{"fraScore",             Frame,        nullptr,          6360, 2760, 2775, 1215, "Scores",                            0,                              {},         106},
    ControlSpec{"lblScorePlayer",       Label,        "fraScore",       240,  240,  2295, 375,  "Player : 2",                        0,                              {},         0},
    ControlSpec{"lblScoreComputer",     Label,        "fraScore",       240,  720,  2295, 375,  "Computer : 2",                      0,                              {},         108},
    ControlSpec{"fraTimeAndDate",       Frame,        nullptr,          6360, 4200, 2775, 855,  "Time and Date",                     0,                              {},         4},
    ControlSpec{"txtNow",               TextBox,      "fraTimeAndDate", 120,  360,  2535, 375,  "",                                  ReadOnly | Centred | ButtonFace, kNowFont,   1},
    ControlSpec{"comSelectColours",     DropDownList, nullptr,          7200, 5520, 1815, 300,  "Please select...",                  0,                              {},         110},
    ControlSpec{"comPlayFirstOrSecond", DropDownList, nullptr,          7200, 5880, 1815, 300,  "Please select...",                  0,                              {},         111},
};

// Each name must match a row of kControls, since buildForm looks the control up and sets its
// texts. Both lists show "Please select..." at first, and ListAccessible falls back to that text
// when no name is given, so without these entries they would sound alike.
constexpr std::array kSpoken{
    SpokenText{.name = "fraChess",             .description = kOverwritingBoardDescription},
    SpokenText{.name = "txtNow",               .accessibleName = "Date and time"},
    SpokenText{.name = "comSelectColours",     .accessibleName = "Colours"},
    SpokenText{.name = "comPlayFirstOrSecond", .accessibleName = "Play first or second"},
};
// clang-format on

const FormDescription kForm {.name = "frmZarvoChess",
    .clientWidth = 9375,
    .clientHeight = 6750,
    .controls = kControls,
    .menus = zarvoMenus(),
    .defaultButton = "cmdStartgame",
    .timer = "tmrTime",
    .timerInterval = 1000,
    .spoken = kSpoken};

}  // namespace

// The record lasts as long as the program, so a window may keep the reference. It is filled at
// start-up through zarvoMenus(), so don't call this while other static objects are still being
// initialised.
const FormDescription& draftForm() { return kForm; }

}  // namespace zarvo
