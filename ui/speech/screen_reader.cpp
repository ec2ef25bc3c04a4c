#include "speech/screen_reader.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>

#include "controls/cell_button.h"
#include "controls/drop_down_list.h"
#include "controls/wrapping_button.h"
#include "open_box.h"
#include "speech/announcer.h"
#include "speech/line_edit_accessible.h"
#include "spoken_board.h"
#include "string_conversion.h"

namespace zarvo {
namespace {

// A cell as a screen reader meets it: a button named by its place and content, which presses. The
// name is read off the caption when asked, so that the captions stay the only board.
class CellAccessible final : public QAccessibleWidget {
public:
    explicit CellAccessible(CellButton* cell)
        : QAccessibleWidget(cell, QAccessible::Button)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const auto* cell = static_cast<const CellButton*>(widget());
        return toQt(spokenCell(cell->index(), cell->cellText(), cell->isMove()));
    }

    QStringList actionNames() const override { return QStringList {pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            if (!aBoxIsOpenOver(*widget()))
                static_cast<CellButton*>(widget())->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

// An option button as a screen reader meets it: Qt's own, but that its toggle waits while a box is
// open, where Qt's would check it with the program none the wiser.
class OptionAccessible final : public QAccessibleWidget {
public:
    explicit OptionAccessible(WrappingOptionButton* option)
        : QAccessibleWidget(option, QAccessible::RadioButton)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return readCaption(option().text());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option().isChecked();
        return state;
    }

    QStringList actionNames() const override { return QStringList {toggleAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action == toggleAction() || action == pressAction()) {
            if (widget()->isEnabled() && !aBoxIsOpenOver(*widget()))
                static_cast<WrappingOptionButton*>(widget())->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    const WrappingOptionButton& option() const { return *static_cast<const WrappingOptionButton*>(widget()); }
};

// A drop-down list as a screen reader meets it: named by what it chooses, its field text as its
// value. Qt's own interface names an editable list on Linux by its field text alone, leaving the
// name to a label beside it, which these lists do not have. Its children are Qt's: the popup list
// first, whose items name it as their parent even while it is closed, then the edit field.
class ListAccessible final : public QAccessibleWidget {
public:
    explicit ListAccessible(DropDownList* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value || (kind == QAccessible::Name && list().accessibleName().isEmpty()))
            return list().currentText();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list().popupList());
        if (index == 1)
            return QAccessible::queryAccessibleInterface(list().lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child->object() == list().popupList())
            return 0;
        return child->object() == list().lineEdit() ? 1 : -1;
    }
    // The list is the focus proxy of its field, which never has the focus itself.
    QAccessibleInterface* focusChild() const override { return child(1); }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QLineEdit* field = list().lineEdit();
        return field->isVisible() && field->rect().contains(field->mapFromGlobal(QPoint(x, y))) ? child(1) : nullptr;
    }

    QStringList actionNames() const override
    {
        return QStringList {showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction()) {
            if (!aBoxIsOpenOver(*widget()))
                static_cast<DropDownList*>(widget())->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    const DropDownList& list() const { return *static_cast<const DropDownList*>(widget()); }
};

// The announcer: a status bar, so that a screen reader speaks each notification in it by its
// name alone.
class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::StatusBar)
    { }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? QStringLiteral("Announcements") : QAccessibleWidget::text(kind);
    }
};

class AnnouncementAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification)
    { }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<const Announcement*>(widget())->phrase()
                                         : QAccessibleWidget::text(kind);
    }
};

}  // namespace

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* cell = qobject_cast<CellButton*>(object))
        return new CellAccessible(cell);
    if (auto* list = qobject_cast<DropDownList*>(object))
        return new ListAccessible(list);
    if (auto* option = qobject_cast<WrappingOptionButton*>(object))
        return new OptionAccessible(option);
    if (auto* field = qobject_cast<QLineEdit*>(object))
        return lineEditAccessible(field);
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    if (auto* announcement = qobject_cast<Announcement*>(object))
        return new AnnouncementAccessible(announcement);
    return nullptr;
}

}  // namespace zarvo
