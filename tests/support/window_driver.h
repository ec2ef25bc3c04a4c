#pragma once

#include <QAbstractItemView>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <vector>

#include "board_fixture.h"
#include "drop_down_list.h"
#include "form_window.h"

namespace zarvo::testing {

// Drives a window the way a person does: picks from a list's popup with the mouse, clicks
// buttons and menu items; and fires the clock's tick at once.
inline void pick(DropDownList& list, int position)
{
    list.showPopup();
    QAbstractItemView* view = list.view();
    const QRect item = view->visualRect(view->model()->index(position, 0));
    // Near the item's start: a long item runs past the screen's edge.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(item.left() + 8, item.center().y()));
}

inline void tick(FormWindow& window)
{
    QMetaObject::invokeMethod(window.findChild<QTimer*>(QStringLiteral("tmrTime")), "timeout");
}

inline void clickCell(FormWindow& window, int cell)
{
    QTest::mouseClick(window.cell(static_cast<CellIndex>(cell)), Qt::LeftButton);
}

// What a person reads on a button: an access-key marker doubled to show it reads as one.
inline QString shownCaption(const QAbstractButton& button)
{
    QString caption = button.text();
    return caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The named widgets in the order the focus visits them, starting at `first`; other widgets in
// the chain (a list's own line edit, the frames) are left out.
QStringList focusOrder(QWidget& first, const QStringList& names);
// The cells' names from cmdChess(99) down to cmdChess(0), the order the focus takes them.
QStringList cellsDownward();

// A control as the window's table designs it, in pixels.
struct ExpectedControl {
    const char* name;
    const char* kind;
    const char* parent;
    QRect geometry;
    bool enabled;
};
void expectControl(const FormWindow& window, const ExpectedControl& expected);

// Whether the window has a control, menu or menu item of that name.
inline bool hasNamed(const QObject& window, const char* name)
{
    return window.findChild<QObject*>(QString::fromUtf8(name)) != nullptr;
}

// Writes a position into the cell captions, which are the window's board.
void placeOnCells(const FormWindow& window, const Pieces& pieces);

// The board as the cell captions show it; any caption but the two pieces counts as empty.
Pieces captionPieces(const FormWindow& window);
// True when every caption is one of the three cell texts.
bool captionsAreCellTexts(const FormWindow& window);

}  // namespace zarvo::testing
