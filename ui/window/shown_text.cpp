/*
 * Converts the core's shown texts and names to QString for the widgets.
 */
#include "window/shown_text.h"

#include "name_isolation.h"
#include "string_conversion.h"

namespace zarvo {

QString shownText(std::string_view composed) { return toQt(shown(composed)); }

QString shownName(std::string_view name) { return toQt(shownAlone(name)); }

}  // namespace zarvo
