#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "window/shown_text.h"

namespace zarvo {

// "<who> : <count>", the count in decimal digits without leading zeros or spaces. `who` is an
// isolated name or one of the program's own words.
inline QString scoreLine(std::string_view who, int count)
{
    return shownText(std::string(who) + " : " + std::to_string(count));
}

}  // namespace zarvo
