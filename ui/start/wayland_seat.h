#pragma once

#include <optional>
#include <string>

namespace zarvo {

// Whether the Wayland compositor a program would connect to offers a seat, a keyboard or pointer
// to play with: asked over its socket in the Wayland wire protocol, before Qt connects. Qt 6.4's
// Wayland plugin ends with a segmentation fault on a compositor without one, as a headless one is.
// None where no compositor answers: Qt then says so itself.
struct WaylandSeat {
    std::string socket;  // the compositor's socket, as found
    bool offered = false;
};
std::optional<WaylandSeat> askWaylandSeat();

}  // namespace zarvo
