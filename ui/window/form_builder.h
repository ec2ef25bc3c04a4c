#pragma once

#include <QMainWindow>

#include <array>

#include "board_vocabulary.h"
#include "window/control_table.h"

class QPushButton;

namespace zarvo {

// Builds a window's controls and menus from its description into the window; every control and
// menu item is found afterwards by its name. Returns the cell buttons in index order (none when
// the window has no board).
std::array<QPushButton*, kCellCount> buildForm(QMainWindow& window, const FormDescription& form);

// The object name of the cell button with the given index.
QString cellName(const char* grid, int index);

}  // namespace zarvo
