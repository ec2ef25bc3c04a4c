#include "controls/drop_down_list.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace zarvo {

DropDownList::DropDownList(const QString& initialText, QWidget* parent)
    : QComboBox(parent)
{
    // A wheel step must not give the list the focus, or the step would pick at once.
    setFocusPolicy(Qt::StrongFocus);
    // The list is made editable by giving it its field: setEditable would make the popup at once,
    // and the popup waits until it is first asked for (popupList). Typing chooses nothing here, so
    // the list has no completer, and the one Qt would make for a field without one is kept out by
    // a placeholder that the field holds while it is put in place: one for all the lists, made
    // once, as a completer is costly to make.
    static QCompleter* const placeholder = new QCompleter(QCoreApplication::instance());
    auto* field = new QLineEdit(this);
    field->setCompleter(placeholder);
    field->setPalette(palette());
    setLineEdit(field);
    field->setCompleter(nullptr);
    // The field paints its own ground, so its caret's blinks repaint the field alone and not the
    // frame behind the list.
    field->setAutoFillBackground(true);
    setInsertPolicy(QComboBox::NoInsert);
    // On Return or on leaving the field, QComboBox selects an item whose text matches what was
    // typed; here typing must choose nothing.
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    showUnselected(initialText);
    // The field shows a picked item's text, which the list sets itself.
    connect(this, &QComboBox::currentIndexChanged, this, &DropDownList::showStart);

    // A choice made meanwhile is the selection; the vacated place is forgotten.
    connect(this, &QComboBox::activated, this, [this] {
        vacated_ = -1;
        Q_EMIT Click();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, &DropDownList::Change);
}

void DropDownList::addItemAt(int position, const QString& text)
{
    const int selected = currentIndex();
    const QString shown = currentText();
    const QSignalBlocker quiet(this);
    insertItem(position, text);
    if (position == vacated_) {
        vacated_ = -1;
        setCurrentIndex(position);
        showStart();
        return;
    }
    // QComboBox selects the first item added to an empty list.
    if (selected < 0)
        showUnselected(shown);
}

void DropDownList::removeItemAt(int position)
{
    const bool removesSelection = position == currentIndex();
    const QString shown = currentText();
    const QSignalBlocker quiet(this);
    removeItem(position);
    vacated_ = removesSelection ? position : -1;
    if (removesSelection)
        showUnselected(shown);
}

// A field text wider than the field would show its end, the cursor being left after the last
// character: "Io. of Players...".
void DropDownList::showStart() { lineEdit()->setCursorPosition(0); }

void DropDownList::showUnselected(const QString& text)
{
    setCurrentIndex(-1);
    setEditText(text);
    showStart();
}

void DropDownList::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

// Tabbed into, a field selects its whole text, and the next pick, setting the field's text, clears
// that selection: a screen reader says "Text unselected" before every item a key picks. The list
// passes its field the focus as though it came otherwise, so nothing is selected and nothing
// unselected; typing chooses nothing here anyway.
void DropDownList::focusInEvent(QFocusEvent* event)
{
    QFocusEvent unselecting(event->type(), Qt::OtherFocusReason);
    QComboBox::focusInEvent(event->reason() == Qt::PopupFocusReason ? event : &unselecting);
}

QAbstractItemView* DropDownList::popupList() const
{
    QAbstractItemView* list = view();
    if (list->accessibleName().isEmpty()) {
        list->setAccessibleName(accessibleName());
        // As an editable list's popup has it, where Qt makes the popup when the list turns editable.
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    return list;
}

void DropDownList::showPopup()
{
    popupList();
    QComboBox::showPopup();
}

void DropDownList::setSelectedPosition(int position)
{
    vacated_ = -1;
    setCurrentIndex(position);
    Q_EMIT Click();
}

}  // namespace zarvo
