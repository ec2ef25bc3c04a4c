#pragma once

#include "window/control_table.h"

namespace zarvo {

// The window frmZarvoChess of the released game.
const FormDescription& gameForm();

// Its menu bar, which the earlier editions share.
std::span<const MenuSpec> zarvoMenus();

}  // namespace zarvo
