// An isolate ends at the first pop directional isolate (U+2069) that is not matched inside it, so
// a name holding a stray U+2069 would close the isolate early and let what follows it act on the
// words after the name; a name that opens isolates of its own (U+2066 to U+2068) and never closes
// them would take the closing mark for itself. So the name is counted first: one more opening
// mark before it for every stray close, which that close then consumes, and one more closing mark
// after it for every isolate the name leaves open.
// Embeddings and overrides (U+202A to U+202E) need nothing: an isolate's end closes every one
// opened inside it.

#include "name_isolation.h"

namespace zarvo {
namespace {

constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopIsolate = "\u2069";

// U+2066 to U+2069 in UTF-8: E2 81 A6 to E2 81 A9.
int isolateMarkAt(std::string_view text, std::size_t at)
{
    if (at + 3 > text.size() || text[at] != '\xE2' || text[at + 1] != '\x81')
        return 0;
    const auto last = static_cast<unsigned char>(text[at + 2]);
    if (last >= 0xA6 && last <= 0xA8)
        return +1;
    return last == 0xA9 ? -1 : 0;
}

}  // namespace

std::string isolated(std::string_view name)
{
    int open = 0;
    int strayCloses = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const int mark = isolateMarkAt(name, at);
        if (mark > 0)
            ++open;
        else if (mark < 0 && open > 0)
            --open;
        else if (mark < 0)
            ++strayCloses;
    }
    std::string text;
    for (int i = 0; i <= strayCloses; ++i)
        text += kFirstStrongIsolate;
    text += name;
    for (int i = 0; i <= open; ++i)
        text += kPopIsolate;
    return text;
}

}  // namespace zarvo
