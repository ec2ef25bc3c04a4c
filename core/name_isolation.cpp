// An isolate ends at the first pop directional isolate (U+2069) that is not matched inside it, so
// a name holding a stray U+2069 would close the isolate early and let what follows it act on the
// words after the name; a name that opens isolates of its own (U+2066 to U+2068) and never closes
// them would take the closing mark for itself. So the name is counted first: one more opening
// mark before it for every stray close, which that close then consumes, and one more closing mark
// after it for every isolate the name leaves open.
// Embeddings and overrides (U+202A to U+202E) need nothing: an isolate's end closes every one
// opened inside it.
//
// Both the wrapping and the showing walk a text the same way, one character at a time, keeping
// the depth of the isolates open at each: walkIsolates below.

#include "name_isolation.h"

#include <algorithm>

namespace zarvo {
namespace {

constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopIsolate = "\u2069";

// The length of the UTF-8 sequence that a lead byte opens; a stray byte counts as one.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    return lead >= 0xC0 ? 2 : 1;
}

// Calls visit(character, depth, closesNothing) for each character (its UTF-8 bytes) of a text,
// with the depth of the isolates open around it, an opening mark counted inside the isolate it
// opens and a closing mark inside the one it closes; closesNothing for a closing mark with no
// isolate open. Returns the isolates left open at the end.
template <class Visit>
int walkIsolates(std::string_view text, Visit visit)
{
    int depth = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view character
            = text.substr(at, std::min(sequenceLength(static_cast<unsigned char>(text[at])), text.size() - at));
        at += character.size();
        const bool isolateMark = character.size() == 3 && character.substr(0, 2) == "\xE2\x81";
        const auto last = static_cast<unsigned char>(character.back());
        if (isolateMark && last >= 0xA6 && last <= 0xA8) {
            visit(character, ++depth, false);
        } else if (isolateMark && last == 0xA9) {
            visit(character, depth, depth == 0);
            depth = std::max(depth - 1, 0);
        } else {
            visit(character, depth, false);
        }
    }
    return depth;
}

// The visible symbol of a character that would break a line or draw nothing, in UTF-8; none for
// any other.
std::string_view symbolFor(std::string_view character)
{
    static constexpr std::string_view kControlPictures[] = {"\u2400", "\u2401", "\u2402", "\u2403", "\u2404", "\u2405",
        "\u2406", "\u2407", "\u2408", "\u2409", "\u240A", "\u240B", "\u240C", "\u240D", "\u240E", "\u240F", "\u2410",
        "\u2411", "\u2412", "\u2413", "\u2414", "\u2415", "\u2416", "\u2417", "\u2418", "\u2419", "\u241A", "\u241B",
        "\u241C", "\u241D", "\u241E", "\u241F"};
    if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x20)
        return kControlPictures[static_cast<unsigned char>(character[0])];
    if (character == "\x7F")
        return "\u2421";  // ␡
    if (character == "\u0085" || character == "\u2028" || character == "\u2029")
        return "\u2424";  // ␤
    return {};
}

// Spaces, and the marks that draw nothing, in UTF-8: no-break and typographic spaces, the
// zero-width ones, the joiners, the direction marks, embeddings, overrides and isolates, the word
// joiner and the byte order mark.
bool saysNothingAlone(std::string_view character)
{
    if (character.size() == 1)
        return static_cast<unsigned char>(character[0]) <= 0x20 || character == "\x7F";
    if (character == "\u00A0" || character == "\u061C" || character == "\u1680" || character == "\u180E"
        || character == "\u3000" || character == "\uFEFF")
        return true;
    if (character.size() != 3 || (character.substr(0, 2) != "\xE2\x80" && character.substr(0, 2) != "\xE2\x81"))
        return false;
    const auto last = static_cast<unsigned char>(character[2]);
    if (character[1] == '\x80')  // U+2000 to U+203F
        return last <= 0x8F || (last >= 0xA8 && last <= 0xAF);
    return last == 0x9F || (last >= 0xA0 && last <= 0xAF);  // U+205F to U+206F
}

}  // namespace

bool saysNothing(std::string_view name)
{
    bool nothing = true;
    walkIsolates(
        name, [&](std::string_view character, int, bool) { nothing = nothing && saysNothingAlone(character); });
    return nothing;
}

std::string isolated(std::string_view name)
{
    int strayCloses = 0;
    const int open
        = walkIsolates(name, [&](std::string_view, int, bool closesNothing) { strayCloses += closesNothing; });
    std::string text;
    for (int i = 0; i <= strayCloses; ++i)
        text += kFirstStrongIsolate;
    text += name;
    for (int i = 0; i <= open; ++i)
        text += kPopIsolate;
    return text;
}

std::string shown(std::string_view composed)
{
    std::string text;
    text.reserve(composed.size());
    bool afterCarriageReturn = false;
    walkIsolates(composed, [&](std::string_view character, int depth, bool) {
        const bool lineFeedOfAPair = afterCarriageReturn && character == "\n";
        afterCarriageReturn = depth == 0 && character == "\r";
        if (depth > 0) {
            const std::string_view symbol = symbolFor(character);
            text += symbol.empty() ? character : symbol;
        } else if (character == "\r") {
            text += '\n';
        } else if (!lineFeedOfAPair) {
            text += character;
        }
    });
    return text;
}

std::string shownAlone(std::string_view name)
{
    std::string text;
    text.reserve(name.size());
    walkIsolates(name, [&](std::string_view character, int, bool) {
        const std::string_view symbol = symbolFor(character);
        text += symbol.empty() ? character : symbol;
    });
    return text;
}

}  // namespace zarvo
