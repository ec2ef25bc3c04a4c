#include "line_edit_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

#include <algorithm>

#include "drop_down_list.h"
#include "text_boundaries.h"

namespace zarvo {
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
        const QFontMetrics metrics(field().font());
        const QRect area = field().contentsRect().marginsRemoved(field().textMargins());
        const int textWidth = metrics.horizontalAdvance(shown);
        int left = area.left();
        if (field().alignment() & Qt::AlignHCenter)
            left += std::max(0, (area.width() - textWidth) / 2);
        else if (field().alignment() & Qt::AlignRight)
            left += std::max(0, area.width() - textWidth);
        const QRect drawn(left + metrics.horizontalAdvance(shown.left(offset)), area.top(),
            metrics.horizontalAdvance(shown.mid(offset, 1)), area.height());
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
