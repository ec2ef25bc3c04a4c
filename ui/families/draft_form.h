#pragma once

#include "window/control_table.h"

namespace zarvo {

// The previews' window as the second preview has it: option buttons for the colour, one clock box,
// two lists at the bottom, and the released game's board and menus. The first preview's window is
// a change list over it.
const FormDescription& draftForm();

}  // namespace zarvo
