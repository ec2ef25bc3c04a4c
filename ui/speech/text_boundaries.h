#pragma once

#include <QAccessible>
#include <QString>

namespace zarvo {

// A piece of a text as an assistive client asks for it: the characters from start up to end; -1
// and -1 when there is none.
struct TextSpan {
    int start = -1;
    int end = -1;
    bool operator==(const TextSpan&) const = default;
};

enum class SpanSide { Before, At, After };

// The character, word, sentence or line at, before or after `offset` in `text`, for every offset
// from 0 to the text's length and every text, whatever characters it begins or ends with. A word
// is a run of letters or digits, and the run of spaces and marks between two words is an item of
// its own, so that the items follow one another without a gap. At the text's end the last item is
// the one at the offset, but for characters, of which there is none there.
TextSpan textSpan(const QString& text, int offset, QAccessible::TextBoundaryType boundary, SpanSide side);

}  // namespace zarvo
