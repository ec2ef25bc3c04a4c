#pragma once

#include <string>

#include "ui_services.h"

namespace zarvo {

// Asks for the player's name until one is given or the player declines; "Anonymous" then.
std::string promptPlayerName(UiServices& services);

}  // namespace zarvo
