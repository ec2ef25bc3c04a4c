#pragma once

#include <QString>

#include <string_view>

namespace zarvo {

// The core's shown texts (name_isolation.h) for the toolkit: a composed text as a window or box
// shows it, and a name that stands alone, as a list item does.
QString shownText(std::string_view composed);
QString shownName(std::string_view name);

}  // namespace zarvo
