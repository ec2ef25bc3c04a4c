#pragma once

#include <cstdint>
#include <string_view>

namespace zarvo {

enum class MessageIcon { None, Information, Question, Warning };
enum class MessageButtons { Ok, YesNo };

// Replies of a message box.
inline constexpr std::int16_t kReplyOk = 1;
inline constexpr std::int16_t kReplyYes = 6;
inline constexpr std::int16_t kReplyNo = 7;

// What the game core needs from the toolkit, and nothing more.
class Services {
public:
    virtual ~Services() = default;

    // Modal; returns kReplyOk, kReplyYes or kReplyNo. An empty title means the program's own title.
    virtual std::int16_t messageBox(
        std::string_view text, std::string_view title, MessageIcon icon, MessageButtons buttons)
        = 0;
    // Closes the main window and ends the program as soon as the current handler returns.
    virtual void endProgram() = 0;
    // Tells a screen reader what just happened, in one short phrase; shows nothing on the screen.
    virtual void announce(std::string_view phrase) = 0;
};

}  // namespace zarvo
