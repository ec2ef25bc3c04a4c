#pragma once

#include <QApplication>
#include <QWidget>

namespace zarvo {

// Whether a box of the program is open over the widget's window. A modal box holds back the mouse
// and the keys, but not a screen reader's actions, nor a signal the program sends itself: each of
// those that acts on the window checks here first, so that nothing runs a handler, a whole turn,
// or changes what the window shows inside the box.
inline bool aBoxIsOpenOver(const QWidget& widget)
{
    const QWidget* box = QApplication::activeModalWidget();
    return box && box != widget.window();
}

}  // namespace zarvo
