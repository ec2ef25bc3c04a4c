/*
 * Repeats the name question while the player leaves it blank and answers Yes to being asked again,
 * and never returns an empty string.
 */
#include "families/name_prompt.h"

namespace zarvo {

std::string promptPlayerName(UiServices& services)
{
    std::string name;
    // A Yes from an earlier round stays in here, so the loop also tests the name, which ends it
    // once one is typed.
    std::int16_t reply = 0;
    do {
        name = services.inputBox("Please enter your name :", "Your name please~~");
        if (name.empty())
            reply = services.messageBox("You really have no name ? May you please tell me your name ?", "No name ?",
                MessageIcon::Question, MessageButtons::YesNo);
    } while (reply == kReplyYes && name.empty());

    if (name.empty()) {
        services.messageBox(
            "Okay... you are Anonymous now.", "That's all right~", MessageIcon::None, MessageButtons::Ok);
        name = "Anonymous";
    }
    return name;
}

}  // namespace zarvo
