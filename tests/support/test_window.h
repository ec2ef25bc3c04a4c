#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "window/control_table.h"
#include "window/form_window.h"

namespace zarvo::testing {

// A window of the kit's own, for the kit's tests: a frame holding an option button and a one-line
// box, a push button that is the default, a drop-down list, a label, a small board and a menu with
// a checkable item. Its handlers only count; on the board, a move is any cell in `moves`, and S
// says "Black 2, white 2. Test to play.".
class TestWindow final : public FormWindow {
public:
    explicit TestWindow(UiServices& services);

    using FormWindow::handOverMark;
    using FormWindow::onCellClick;
    using FormWindow::onClick;
    using FormWindow::setAnnouncedCaption;

    std::vector<std::string> handled;  // each handler's name, as it ran
    std::set<int> moves;

protected:
    void Load() override { handled.push_back("Load"); }
};

// The window's table.
const FormDescription& testForm();

}  // namespace zarvo::testing
