#pragma once

#include <string>
#include <string_view>

namespace zarvo::testing {

// A name as the program composes it into its own words: between FIRST STRONG ISOLATE (U+2068) and
// POP DIRECTIONAL ISOLATE (U+2069). For names that hold no isolate marks of their own.
inline std::string named(std::string_view name) { return "\u2068" + std::string(name) + "\u2069"; }

}  // namespace zarvo::testing
