#pragma once

#include "window/control_table.h"

namespace zarvo {

// The first preview's window: the second preview's with a clock of two boxes, no lists and no
// Players menu.
const FormDescription& preview1Form();

}  // namespace zarvo
