#pragma once

#include <string>
#include <string_view>

namespace zarvo {

// A typed name (UTF-8) made ready to stand inside the program's own words: wrapped in a first
// strong isolate (U+2068 ... U+2069), so that it is drawn in its own direction and neither its
// right-to-left letters nor any direction marks it holds act on the words around it. The name
// itself is kept exactly as typed; only the marks around it are added.
std::string isolated(std::string_view name);

// A composed text as a window or box shows it (UTF-8). In the program's own words a lone carriage
// return, or CR LF, is a line break. Inside a name, which stands in an isolate, nothing breaks a
// line: every control character and line or paragraph separator is its visible symbol ("␍" for a
// carriage return), so the name reads exactly as typed.
std::string shown(std::string_view composed);

// A name that stands alone, as a list item does: its controls and separators as those symbols,
// with no isolate around it.
std::string shownAlone(std::string_view name);

// Whether a name has nothing a voice could say: only spaces, controls and marks that draw nothing
// (direction marks, isolates, joiners), or nothing at all.
bool saysNothing(std::string_view name);

}  // namespace zarvo
