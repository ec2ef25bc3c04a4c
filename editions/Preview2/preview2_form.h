#pragma once

#include "control_table.h"

namespace zarvo {

// The second preview's window: option buttons for the colour, one clock box, two lists at the
// bottom, and the released game's board and menus.
const FormDescription& preview2Form();

}  // namespace zarvo
