#pragma once

#include "services.h"

namespace zarvo {

// Services that show nothing and say nothing: every box is answered OK at once. A rule asked
// about a move on a copy of the board runs against these, so that asking opens no box.
class SilentServices final : public Services {
public:
    std::int16_t messageBox(std::string_view, std::string_view, MessageIcon, MessageButtons) override
    {
        return kReplyOk;
    }
    void endProgram() override { }
    void announce(std::string_view) override { }
};

}  // namespace zarvo
