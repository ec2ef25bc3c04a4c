#include "speech/line_edit_accessible.h"

#include <QAccessibleWidget>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>

#include "controls/drop_down_list.h"
#include "speech/text_boundaries.h"

namespace zarvo {

// The text is laid out a piece at a time, each piece ending where a word does within kPieceLength
// characters of its start, or at the first character boundary after that within a longer word: Qt
// finds where an offset falls by walking its item from the start, so one layout of the whole text
// would cost the square of its length, where pieces cost their total. Cut where a word ends, a
// piece loses at most the kerning between a letter and a space. The pieces follow one another in
// the text's own direction, so a text all of one direction is placed as one layout places it; in a
// text of both, each piece stands where its place in the text puts it.
std::vector<qreal> textEdges(const QString& text, const QFont& font)
{
    constexpr qsizetype kPieceLength = 64;
    const qsizetype length = text.size();
    const bool rightToLeft = text.isRightToLeft();
    QTextOption option;
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    std::vector<qreal> edges(static_cast<std::size_t>(length) + 1);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qreal laidOut = 0;  // the width of the pieces so far
    for (qsizetype start = 0; start < length;) {
        qsizetype end = std::min(length, start + kPieceLength);
        if (end < length) {
            words.setPosition(end);
            const qsizetype wordEnd = words.isAtBoundary() ? end : words.toPreviousBoundary();
            characters.setPosition(end);
            end = wordEnd > start ? wordEnd : characters.isAtBoundary() ? end : characters.toNextBoundary();
            if (end <= start)
                end = length;
        }
        QTextLayout layout(text.mid(start, end - start), font);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const qreal width = std::abs(line.cursorToX(static_cast<int>(end - start)) - line.cursorToX(0));
        // Right to left, the pieces are placed leftwards from 0 and moved right once all are known.
        const qreal left = rightToLeft ? -laidOut - width : laidOut;
        for (qsizetype offset = start; offset < end; ++offset)
            edges[static_cast<std::size_t>(offset)] = left + line.cursorToX(static_cast<int>(offset - start));
        laidOut += width;
        start = end;
    }
    edges.back() = rightToLeft ? -laidOut : laidOut;
    if (rightToLeft)
        for (qreal& edge : edges)
            edge += laidOut;
    return edges;
}

namespace {

// A one-line text field as a screen reader meets it: Qt's own interface but for the pieces of
// text asked for by word, sentence, line or character, which it answers without the loop that
// never ends on a text opening with a space or a mark (text_boundaries.h). A list's own field is
// named after its list.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    { }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text = kind == QAccessible::Value ? this->text(0, characterCount()) : QString();
        if (text.isEmpty())
            text = QAccessibleWidget::text(kind);
        if (text.isEmpty() && kind == QAccessible::Name)
            if (auto* list = qobject_cast<DropDownList*>(field().parentWidget()))
                text = QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name);
        if (text.isEmpty() && kind == QAccessible::Description)
            text = field().placeholderText();
        return text;
    }
    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind != QAccessible::Value)
            QAccessibleWidget::setText(kind, text);
        else if (!field().isReadOnly())
            field().setText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = field().isReadOnly();
        state.editable = !field().isReadOnly();
        state.passwordEdit = field().echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // Text.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !field().hasSelectedText())
            return;
        *startOffset = field().selectionStart();
        *endOffset = field().selectionEnd();
    }
    int selectionCount() const override { return field().hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field().deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            field().setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field().cursorPosition(); }
    void setCursorPosition(int position) override { field().setCursorPosition(position); }
    // A hidden text is told as no text at all.
    QString text(int startOffset, int endOffset) const override
    {
        if (field().echoMode() != QLineEdit::Normal || startOffset > endOffset)
            return {};
        return field().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(field().text().size()); }
    // Where the character is drawn, on the screen, as long as the field shows its text unscrolled.
    QRect characterRect(int offset) const override
    {
        const QString shown = text(0, characterCount());
        if (offset < 0 || offset >= shown.size())
            return {};
        const std::vector<qreal>& edges = edgesOf(shown);
        const QRect area = field().contentsRect().marginsRemoved(field().textMargins());
        const int textWidth = qCeil(std::max(edges.front(), edges.back()));  // where the text begins or ends
        int left = area.left();
        if (field().alignment() & Qt::AlignHCenter)
            left += std::max(0, (area.width() - textWidth) / 2);
        else if (field().alignment() & Qt::AlignRight)
            left += std::max(0, area.width() - textWidth);
        const auto [from, to]
            = std::minmax(edges[static_cast<std::size_t>(offset)], edges[static_cast<std::size_t>(offset) + 1]);
        const QRect drawn(left + qFloor(from), area.top(), qCeil(to) - qFloor(from), area.height());
        return QRect(field().mapToGlobal(drawn.topLeft()), drawn.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field().cursorPositionAt(field().mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        field().setCursorPosition(endIndex);
        field().setCursorPosition(startIndex);
    }
    // One run without attributes over the whole text: a run of no length would make a screen
    // reader piece the line together short of its last character.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        if (offset < 0 || offset > characterCount()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const override
    {
        return piece(offset, boundary, SpanSide::Before, startOffset, endOffset);
    }
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const override
    {
        return piece(offset, boundary, SpanSide::At, startOffset, endOffset);
    }
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const override
    {
        return piece(offset, boundary, SpanSide::After, startOffset, endOffset);
    }

    // Editable text, unless the field is read-only.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (!field().isReadOnly() && startOffset <= endOffset)
            field().setText(field().text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit& field() const { return *static_cast<QLineEdit*>(widget()); }

    // Where each offset of the text falls across the field: a screen reader's range query asks
    // character by character. Worked out again only when the text or the font changes; the text
    // held here is shared with the field's until the field's changes, so that telling costs
    // nothing.
    const std::vector<qreal>& edgesOf(const QString& shown) const
    {
        if (edges_.empty() || !(shown.isSharedWith(laidOut_) || shown == laidOut_) || field().font() != laidOutFont_) {
            edges_ = textEdges(shown, field().font());
            laidOutFont_ = field().font();
        }
        laidOut_ = shown;
        return edges_;
    }
    mutable QString laidOut_;
    mutable QFont laidOutFont_;
    mutable std::vector<qreal> edges_;

    // An offset of -1 is the end of the text and -2 the cursor, as assistive clients ask.
    QString piece(
        int offset, QAccessible::TextBoundaryType boundary, SpanSide side, int* startOffset, int* endOffset) const
    {
        const QString shown = text(0, characterCount());
        if (offset == -1)
            offset = static_cast<int>(shown.size());
        else if (offset == -2)
            offset = cursorPosition();
        const TextSpan span = textSpan(shown, offset, boundary, side);
        *startOffset = span.start;
        *endOffset = span.end;
        return span.start < 0 ? QString() : shown.mid(span.start, span.end - span.start);
    }
};

}  // namespace

QAccessibleInterface* lineEditAccessible(QLineEdit* field) { return new LineEditAccessible(field); }

}  // namespace zarvo
