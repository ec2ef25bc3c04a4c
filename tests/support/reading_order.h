#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <algorithm>

namespace zarvo::testing {

// Whether the program's own words of a composed text keep their place around the name that
// stands at [nameFrom, nameTo): laid out on one left-to-right line, as the window lays out its
// captions, each of the program's own characters stands right of the one before it, and the name
// stays whole between the words before it and the words after it.
inline bool ownWordsKeepTheirPlace(const QString& text, qsizetype nameFrom, qsizetype nameTo)
{
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    // A character's leading and trailing edges, left and right whichever way it runs.
    const auto left = [&line](qsizetype at) {
        return std::min(line.cursorToX(static_cast<int>(at), QTextLine::Leading),
            line.cursorToX(static_cast<int>(at), QTextLine::Trailing));
    };
    const auto right = [&line](qsizetype at) {
        return std::max(line.cursorToX(static_cast<int>(at), QTextLine::Leading),
            line.cursorToX(static_cast<int>(at), QTextLine::Trailing));
    };
    double nameLeft = 1e9, nameRight = -1e9;
    for (qsizetype at = nameFrom; at < nameTo; ++at) {
        nameLeft = std::min(nameLeft, left(at));
        nameRight = std::max(nameRight, right(at));
    }
    double previous = -1e9;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (at >= nameFrom && at < nameTo)
            continue;
        const double x = left(at);
        if (x < previous)
            return false;
        if ((at < nameFrom && x >= nameLeft) || (at >= nameTo && x < nameRight - 0.5))
            return false;
        previous = x;
    }
    return true;
}

}  // namespace zarvo::testing
