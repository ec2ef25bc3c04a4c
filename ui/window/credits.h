#pragma once

#include <string>
#include <string_view>

#include "product_identity.h"

namespace zarvo {

// "Zarvo Chess by <maker>  E-Mail : <address>"
std::string windowCaption();
// The About box's three parts: the maker, the address and the project.
std::string aboutText(std::string_view separator);

}  // namespace zarvo
