#pragma once

#include "controls/drop_down_list.h"

namespace zarvo {

// The colour list, in every window that has one: "Black" first, then "White".
inline constexpr int kBlackItem = 0;
inline constexpr int kWhiteItem = 1;

inline void addColourItems(DropDownList& list)
{
    list.addItemAt(kBlackItem, QStringLiteral("Black"));
    list.addItemAt(kWhiteItem, QStringLiteral("White"));
}

}  // namespace zarvo
