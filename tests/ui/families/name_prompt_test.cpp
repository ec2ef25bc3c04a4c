/*
 * Scripts the dialogs promptPlayerName is expected to open, then calls it and compares the name it
 * returns. Each pass of a row expects one request for a name; an empty entry also expects the
 * question about it, where yes leads to another pass and no ends the asking with the name
 * "Anonymous" and a last message.
 */
#include "families/name_prompt.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "scripted_ui_services.h"

namespace zarvo {
namespace {

using testing::Dialog;

// One pass of the loop: what is typed, and the answer to "no name ?" when nothing is.
struct Pass {
    const char* typed;
    // Read only when nothing is typed, so a pass such as {"Ann"} can leave it out.
    std::int16_t answer = 0;
};

struct PromptCase {
    const char* name;
    std::vector<Pass> passes;
    const char* result;
    bool anonymousMessage;
};

class NamePrompt : public ::testing::TestWithParam<PromptCase> { };

TEST_P(NamePrompt, AsksUntilANameOrNo)
{
    const PromptCase& c = GetParam();
    testing::DialogScript script;
    for (const Pass& pass : c.passes) {
        script.expectInput("Please enter your name :", "Your name please~~", pass.typed);
        // Only a truly empty entry brings the question; three spaces count as a name and come back
        // unchanged.
        if (!*pass.typed)
            script.expect(testing::message("You really have no name ? May you please tell me your name ?", "No name ?",
                              MessageIcon::Question, MessageButtons::YesNo),
                pass.answer);
    }
    if (c.anonymousMessage)
        script.expect(testing::message(
            "Okay... you are Anonymous now.", "That's all right~", MessageIcon::None, MessageButtons::Ok));
    testing::ScriptedUiServices services(script);

    EXPECT_EQ(promptPlayerName(services), c.result);
}

INSTANTIATE_TEST_SUITE_P(promptPlayerName, NamePrompt,
    ::testing::Values(PromptCase {"NameAtOnce", {{"Ann"}}, "Ann", false},
        PromptCase {"EmptyThenNo", {{"", kReplyNo}}, "Anonymous", true},
        PromptCase {"EmptyYesThenAName", {{"", kReplyYes}, {"Bob"}}, "Bob", false},
        PromptCase {"TwiceYesThenNo", {{"", kReplyYes}, {"", kReplyYes}, {"", kReplyNo}}, "Anonymous", true},
        PromptCase {"SpacesAreAName", {{"   "}}, "   ", false}),
    testing::CaseName {});

}  // namespace
}  // namespace zarvo
