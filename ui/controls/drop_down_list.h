#pragma once

#include <QAbstractItemView>
#include <QComboBox>

namespace zarvo {

// A drop-down list with an edit field whose Click means "an item was chosen": a person picking
// one with the mouse or the keyboard, or the program setting the selected position, which raises
// Click at once, also when the position does not change. Typing in the edit field selects
// nothing; it raises Change only. Adding or removing items never raises Click. The wheel picks
// only in a list that has the keyboard focus: scrolling past a list is not picking from it.
class DropDownList final : public QComboBox {
    Q_OBJECT

public:
    DropDownList(const QString& initialText, QWidget* parent);

    // Adding to an empty list leaves it unselected, with the edit field's text as it was. An item
    // added where the selected one was removed takes its place as the selected item, and the field
    // shows it: the field never shows a text that is no longer in the list, once the place is
    // filled again. Neither raises Click.
    void addItemAt(int position, const QString& text);
    // Removing the selected item leaves nothing selected and the edit field's text as it was, until
    // an item is added in its place.
    void removeItemAt(int position);

    // The popup list, made on first asking and named after the list, as it takes the focus while
    // open: the first popup or the first screen reader to ask for it makes it, not the start-up.
    QAbstractItemView* popupList() const;
    void showPopup() override;

    int selectedPosition() const { return currentIndex(); }
    void setSelectedPosition(int position);

Q_SIGNALS:
    void Click();
    void Change();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Where the selected item was removed, until an item is added there.
    int vacated_ = -1;
    // Every text the program puts in the field is shown from its first character.
    void showStart();
    // No item selected, the field showing `text`.
    void showUnselected(const QString& text);
};

}  // namespace zarvo
