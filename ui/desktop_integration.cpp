#include "desktop_integration.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QIcon>
#include <QProxyStyle>

#include "button_board.h"
#include "cell_button.h"
#include "drop_down_list.h"

namespace zarvo {
namespace {

// A cell as a screen reader meets it: a button named by its place and content, which presses.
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
        return spokenCell(cell->index(), cell->text());
    }

    QStringList actionNames() const override { return QStringList {pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<CellButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

// A drop-down list as a screen reader meets it: named by what it chooses, its field text as its
// value. Qt's own interface names an editable list on Linux by its field text alone, leaving the
// name to a label beside it, which these lists do not have.
class ListAccessible final : public QAccessibleWidget {
public:
    explicit ListAccessible(DropDownList* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    { }

    QString text(QAccessible::Text kind) const override
    {
        const auto* list = static_cast<const DropDownList*>(widget());
        if (kind == QAccessible::Value || (kind == QAccessible::Name && list->accessibleName().isEmpty()))
            return list->currentText();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return QStringList {showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            static_cast<DropDownList*>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* cell = qobject_cast<CellButton*>(object))
        return new CellAccessible(cell);
    if (auto* list = qobject_cast<DropDownList*>(object))
        return new ListAccessible(list);
    return nullptr;
}

// PNGs compiled into the program, which Qt decodes without an image plugin. Adding a file decodes
// it, so the window icon holds the sizes window systems show and no more; the larger ones are the
// desktop's, installed in the icon theme.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/zarvo-chess-%1.png").arg(size), QSize(size, size));
    return icon;
}

// Dialog buttons without icons: a standard button's icon is looked up in the desktop's icon theme,
// the larger part of the time from launch to the name prompt on screen, and about a mebibyte.
// Otherwise the style is the one the desktop or the user chose.
class GameStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

void integrateWithDesktop()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QAccessible::installFactory(accessibleFor);
    QApplication::setStyle(new GameStyle(QApplication::style()));
    QApplication::setWindowIcon(programIcon());
}

QString spokenCell(CellIndex index, const QString& caption)
{
    const std::string_view text = ButtonBoard::textOf(caption);
    const QString content = text == kBlackPiece ? QStringLiteral("black")
        : text == kWhitePiece                   ? QStringLiteral("white")
                                                : QStringLiteral("empty");
    return QStringLiteral("Row %1, column %2, %3").arg(rowOf(index) + 1).arg(columnOf(index) + 1).arg(content);
}

}  // namespace zarvo
