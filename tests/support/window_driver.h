#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

#include "board_fixture.h"
#include "controls/drop_down_list.h"
#include "controls/wrapping_button.h"
#include "window/form_window.h"

namespace zarvo::testing {

// Drives a window the way a person does: picks from a list's popup with the mouse, clicks
// buttons and menu items, turns the wheel; and waits for the clock's tick.
inline void pick(DropDownList& list, int position)
{
    list.showPopup();
    QAbstractItemView* view = list.view();
    const QRect item = view->visualRect(view->model()->index(position, 0));
    // Near the item's start: a long item runs past the screen's edge.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(item.left() + 8, item.center().y()));
}

// One step of the mouse wheel over the middle of a widget, delivered as the window system
// delivers it: to the widget under the pointer, spontaneous, passed to its parents if ignored.
inline void wheelOver(QWidget& widget, int steps)
{
    const QPoint middle = widget.rect().center();
    QWidget* under = widget.childAt(middle) ? widget.childAt(middle) : &widget;
    const QPointF position = under->mapFrom(&widget, middle);
    QWheelEvent event(position, under->mapToGlobal(position), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(under, &event);
}

// Waits for the clock's next tick from its real timer, then for what the tick left to do.
inline void tick(FormWindow& window)
{
    QSignalSpy ticked(window.control<QTimer>("tmrTime"), &QTimer::timeout);
    EXPECT_TRUE(ticked.wait(2500)) << "no tick";
    QCoreApplication::processEvents();
}

inline void clickCell(FormWindow& window, int cell)
{
    QTest::mouseClick(window.cell(static_cast<CellIndex>(cell)), Qt::LeftButton);
}

// What a person reads of a text: the isolate marks around names draw nothing.
inline QString readable(QString text) { return text.remove(QChar(u'\u2068')).remove(QChar(u'\u2069')); }

// What a person reads on a button: an access-key marker doubled to show it reads as one.
inline QString shownCaption(const QAbstractButton& button)
{
    return readable(button.text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The named widgets in the order the focus visits them, starting at `first`; other widgets in
// the chain (a list's own line edit, the frames) are left out.
QStringList focusOrder(QWidget& first, const QStringList& names);
// The names of the widgets that Tab, pressed `presses` times from `first`, takes the focus to; a
// list's own edit field counts as the list. The window must be active.
QStringList tabbedThrough(QWidget& first, int presses);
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

// The whole caption, drawn in the size it is drawn in, fits the button's contents area, unelided,
// and a screen reader is told it whole.
void expectDrawnWhole(WrappingButton& button, const QString& caption);

// Whether the window has a control, menu or menu item of that name.
inline bool hasNamed(const QObject& window, const char* name)
{
    return window.findChild<QObject*>(QString::fromUtf8(name)) != nullptr;
}

// Every cell draws black ink on a light face in every colour group, whatever the palette.
void expectCellsInkedBlackOnLight(const FormWindow& window);

// A palette with light text on dark ground, as dark desktop themes give, for the application while
// it lives.
class DarkPalette {
public:
    DarkPalette();
    ~DarkPalette();
    DarkPalette(const DarkPalette&) = delete;
    DarkPalette& operator=(const DarkPalette&) = delete;

private:
    QPalette previous_;
};

// Writes a position into the cell captions, which are the window's board.
void placeOnCells(const FormWindow& window, const Pieces& pieces);

// The board as the cell captions show it; any caption but the two pieces counts as empty.
Pieces captionPieces(const FormWindow& window);
// True when every caption is one of the three cell texts.
bool captionsAreCellTexts(const FormWindow& window);

}  // namespace zarvo::testing
