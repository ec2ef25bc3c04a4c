// Qt 6.4's own answer walks a boundary finder back from the offset until it stands at the start
// or end of an item; at offset 0 of a text that opens with a space or a mark there is none, the
// finder leaves the text and the walk forward never ends. Here the item boundaries of the whole
// text are listed once, in one pass forward that each step moves on, and every query is a lookup
// in that list.

#include "speech/text_boundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace zarvo {
namespace {

// Every place where an item of the kind starts or ends, from 0 to the text's length, ascending.
std::vector<int> itemBoundaries(const QString& text, QAccessible::TextBoundaryType boundary)
{
    const int length = static_cast<int>(text.size());
    std::vector<int> places {0};
    const auto add = [&places](int place) {
        if (place > places.back())
            places.push_back(place);
    };
    switch (boundary) {
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        const auto type = boundary == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme
            : boundary == QAccessible::WordBoundary             ? QTextBoundaryFinder::Word
                                                                : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder finder(type, text);
        constexpr auto itemEdge = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
        for (qsizetype place = finder.toNextBoundary(); place > 0; place = finder.toNextBoundary()) {
            if (type == QTextBoundaryFinder::Grapheme || (finder.boundaryReasons() & itemEdge))
                add(static_cast<int>(place));
        }
        break;
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        for (int place = 0; place < length; ++place)
            if (text[place] == u'\n')
                add(place + 1);
        break;
    case QAccessible::NoBoundary: break;
    }
    add(length);
    return places;
}

}  // namespace

TextSpan textSpan(const QString& text, int offset, QAccessible::TextBoundaryType boundary, SpanSide side)
{
    const int length = static_cast<int>(text.size());
    if (length == 0 || offset < 0 || offset > length)
        return {};
    const std::vector<int> places = itemBoundaries(text, boundary);
    // The item that holds the offset: it starts at the last boundary at or before it. At the end
    // that boundary is the end itself, where only the item before it stands.
    const bool atEnd = offset == length;
    auto start = std::upper_bound(places.begin(), places.end(), atEnd ? offset - 1 : offset) - 1;
    if (atEnd && boundary == QAccessible::CharBoundary) {
        if (side != SpanSide::Before)
            return {};
        return {*start, length};
    }
    switch (side) {
    case SpanSide::At: return {*start, *(start + 1)};
    case SpanSide::Before:
        if (start == places.begin())
            return {};
        return {*(start - 1), *start};
    case SpanSide::After:
        if (start + 2 == places.end())
            return {};
        return {*(start + 1), *(start + 2)};
    }
    return {};
}

}  // namespace zarvo
