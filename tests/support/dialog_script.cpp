/*
 * Plays a queue of expected dialogs against those that are really asked for. Tests fill the queue
 * through the expect calls; showMessage, showInput and endProgram each build a Dialog from their
 * arguments and pass it to take, which records it, compares it with the front step and hands back
 * that step's scripted answer. Mismatches are non-fatal failures, so the run goes on and later
 * dialogs are still compared. The printers give those failures readable text.
 */
#include "dialog_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace zarvo::testing {
namespace {

const char* kindName(Dialog::Kind kind)
{
    switch (kind) {
    case Dialog::Kind::Message: return "message box";
    case Dialog::Kind::Input: return "input dialog";
    case Dialog::Kind::ProgramEnd: return "program end";
    }
    return "?";
}

const char* iconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return "no icon";
    case MessageIcon::Information: return "information";
    case MessageIcon::Question: return "question";
    case MessageIcon::Warning: return "warning";
    }
    return "?";
}

}  // namespace

void PrintTo(const Dialog& dialog, std::ostream* out)
{
    *out << kindName(dialog.kind);
    if (dialog.kind == Dialog::Kind::ProgramEnd)
        return;
    *out << " \"" << dialog.text << "\" titled \"" << dialog.title << "\"";
    if (dialog.kind == Dialog::Kind::Message)
        *out << ", " << iconName(dialog.icon) << ", " << (dialog.buttons == MessageButtons::Ok ? "OK" : "Yes/No");
}

void PrintTo(const Announcement& announcement, std::ostream* out)
{
    // Indexed by the value of Spoken, so the order must match the enum: Answer is 2 and prints "as
    // an answer".
    static constexpr const char* kHow[] = {"now", "once the board settles", "as an answer", "repeat"};
    *out << "\"" << announcement.phrase << "\" " << kHow[static_cast<int>(announcement.how)] << " after "
         << announcement.afterDialogs << " dialogs";
}

std::vector<std::string> DialogScript::phrases() const
{
    std::vector<std::string> phrases;
    for (const Announcement& announcement : announced_)
        if (announcement.how != Spoken::Repeat)
            phrases.push_back(announcement.phrase);
    return phrases;
}

Dialog message(std::string text, std::string title, MessageIcon icon, MessageButtons buttons)
{
    return {Dialog::Kind::Message, std::move(text), std::move(title), icon, buttons};
}

Dialog input(std::string prompt, std::string title)
{
    return {Dialog::Kind::Input, std::move(prompt), std::move(title), MessageIcon::None, MessageButtons::Ok};
}

Dialog programEnd() { return {Dialog::Kind::ProgramEnd, {}, {}, MessageIcon::None, MessageButtons::Ok}; }

DialogScript::~DialogScript()
{
    for (const Step& step : expected_)
        ADD_FAILURE() << "expected but never shown: " << ::testing::PrintToString(step.dialogs);
}

DialogScript& DialogScript::expect(Dialog dialog, std::int16_t reply, WhileOpen whileOpen)
{
    return expectOneOf({std::move(dialog)}, reply, std::move(whileOpen));
}

DialogScript& DialogScript::expectOneOf(std::vector<Dialog> dialogs, std::int16_t reply, WhileOpen whileOpen)
{
    expected_.push_back({std::move(dialogs), reply, {}, std::move(whileOpen)});
    return *this;
}

DialogScript& DialogScript::expectInput(std::string prompt, std::string title, std::string reply, WhileOpen whileOpen)
{
    // An input's answer is its typed text; kReplyOk only fills the reply, which showInput does not
    // read.
    expected_.push_back(
        {{input(std::move(prompt), std::move(title))}, kReplyOk, std::move(reply), std::move(whileOpen)});
    return *this;
}

DialogScript::Step DialogScript::take(const Dialog& dialog)
{
    // Recorded before the comparison, so the first dialog is reported as number 1, and a phrase
    // announced while it is open already counts it in afterDialogs.
    shown_.push_back(dialog);
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected " << ::testing::PrintToString(dialog);
        // A Yes/No box gets No and the rest get OK, so the caller has an answer to go on with
        // after the failure.
        return {{dialog}, dialog.buttons == MessageButtons::YesNo ? kReplyNo : kReplyOk, {}, {}};
    }
    // Taken off the queue before whileOpen runs: a dialog opened from inside the callback meets
    // the next step, and pending() no longer counts this one.
    Step step = std::move(expected_.front());
    expected_.pop_front();
    if (step.dialogs.size() == 1)
        EXPECT_EQ(step.dialogs.front(), dialog) << "dialog number " << shown_.size();
    else
        EXPECT_THAT(step.dialogs, ::testing::Contains(dialog)) << "dialog number " << shown_.size();
    if (step.whileOpen)
        step.whileOpen();
    return step;
}

std::int16_t DialogScript::showMessage(
    std::string_view text, std::string_view title, MessageIcon icon, MessageButtons buttons)
{
    return take(message(std::string(text), std::string(title), icon, buttons)).reply;
}

std::string DialogScript::showInput(std::string_view prompt, std::string_view title)
{
    return take(input(std::string(prompt), std::string(title))).typed;
}

void DialogScript::endProgram()
{
    // Set whether or not the end was expected, and before take, so a whileOpen callback already
    // sees it.
    programEnded_ = true;
    take(programEnd());
}

}  // namespace zarvo::testing
