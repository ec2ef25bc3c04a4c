#pragma once

#include <QString>

#include <string_view>

namespace zarvo {

// A composed text (UTF-8) as a window or box shows it. In the program's own words a lone carriage
// return, or CR LF, is a line break. Inside a name, which stands in an isolate (name_isolation.h),
// nothing breaks a line: every control character and line or paragraph separator is drawn as its
// visible symbol ("␍" for a carriage return), so the name reads exactly as typed.
QString shownText(std::string_view composed);

// A name (UTF-8) that stands alone, as a list item does: shown as in shownText, every control
// character and line or paragraph separator as its visible symbol, but with no isolate around it.
QString shownName(std::string_view name);

}  // namespace zarvo
