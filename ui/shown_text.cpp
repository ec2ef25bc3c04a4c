/*
 * Converts UTF-8 to a QString and rewrites it one UTF-16 unit at a time; in composed text a
 * running count of open isolates decides whether a character gets a symbol or only has its line
 * break normalised.
 */
#include "shown_text.h"

#include "string_conversion.h"

namespace zarvo {
namespace {

constexpr char16_t kFirstIsolateMark = 0x2066;  // LRI; then RLI, FSI
constexpr char16_t kLastOpeningMark = 0x2068;
constexpr char16_t kPopIsolate = 0x2069;

// The visible symbol of a character that would break a line or draw nothing.
QChar symbolFor(QChar c)
{
    const char16_t code = c.unicode();
    if (code < 0x20)
        return QChar(static_cast<char16_t>(0x2400 + code));  // Control Pictures: ␀ to ␟
    if (code == 0x7F)
        return QChar(u'\u2421');  // ␡
    if (code == 0x85 || code == 0x2028 || code == 0x2029)
        return QChar(u'\u2424');  // ␤
    return c;
}

}  // namespace

QString shownText(std::string_view composed)
{
    const QString text = toQt(composed);
    QString shown;
    shown.reserve(text.size());
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Isolates can nest, so this is a depth and not a flag. A pop mark with none open leaves
        // it at 0 and is copied as it stands.
        if (c.unicode() >= kFirstIsolateMark && c.unicode() <= kLastOpeningMark)
            ++depth;
        else if (c.unicode() == kPopIsolate && depth > 0)
            --depth;
        if (depth > 0) {
            shown += symbolFor(c);
        } else if (c == u'\r') {
            shown += u'\n';
            // Skips the LF of a CR LF, so "a\r\nb" gives one break, not two.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            shown += c;
        }
    }
    return shown;
}

QString shownName(std::string_view name)
{
    QString shown = toQt(name);
    for (QChar& c : shown)
        c = symbolFor(c);
    return shown;
}

}  // namespace zarvo
