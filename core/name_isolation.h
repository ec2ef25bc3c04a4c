#pragma once

#include <string>
#include <string_view>

namespace zarvo {

// A typed name (UTF-8) made ready to stand inside the program's own words: wrapped in a first
// strong isolate (U+2068 ... U+2069), so that it is drawn in its own direction and neither its
// right-to-left letters nor any direction marks it holds act on the words around it. The name
// itself is kept exactly as typed; only the marks around it are added.
std::string isolated(std::string_view name);

}  // namespace zarvo
