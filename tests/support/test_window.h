#pragma once

#include <array>
#include <string>
#include <vector>

#include "window/control_table.h"
#include "window/form_window.h"

namespace zarvo::testing {

// A window of the kit's own, for the kit's tests: a frame holding an option button and a one-line
// box, a push button that is the default, a drop-down list, a label, a small board and a menu with
// a checkable item. Its handlers only count, and S says what spokenScore returns.
class TestWindow final : public FormWindow {
public:
    explicit TestWindow(UiServices& services);

    using FormWindow::handOverMark;
    using FormWindow::onCellClick;
    using FormWindow::onClick;
    using FormWindow::setAnnouncedCaption;

    std::vector<std::string> handled;  // each handler's name, as it ran

protected:
    void Load() override { handled.push_back("Load"); }
    std::string spokenScore() override { return "Black 2, white 2. Test to play."; }
};

// The window's table.
const FormDescription& testForm();

}  // namespace zarvo::testing
