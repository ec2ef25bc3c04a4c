#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "services.h"

namespace zarvo::testing {

// One modal dialog, or the end of the program, as the window asked for it.
struct Dialog {
    enum class Kind { Message, Input, ProgramEnd };
    Kind kind = Kind::Message;
    std::string text;  // the message, or the input prompt
    std::string title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;

    bool operator==(const Dialog&) const = default;
};
void PrintTo(const Dialog& dialog, std::ostream* out);

// How a window asked for a phrase to be said: as news now, as news once the board has settled,
// as an answer to the listener that is no news, or as the last news again (which has no phrase of
// its own here: what it says is the announcer's to know).
enum class Spoken { Now, OnceTheBoardSettles, Answer, Repeat };

// A phrase told to a screen reader, after how many dialogs.
struct Announcement {
    std::string phrase;
    std::size_t afterDialogs = 0;
    Spoken how = Spoken::Now;
    bool operator==(const Announcement&) const = default;
};
void PrintTo(const Announcement& announcement, std::ostream* out);

Dialog message(std::string text, std::string title, MessageIcon icon, MessageButtons buttons);
Dialog input(std::string prompt, std::string title);
Dialog programEnd();

// The dialogs a test expects, in order, with the reply to each. A dialog that differs from the
// next expected one, or comes when none is expected, fails the test; so does an expected dialog
// that never came, checked when the script is destroyed.
class DialogScript {
public:
    using WhileOpen = std::function<void()>;

    DialogScript() = default;
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;
    ~DialogScript();

    DialogScript& expect(Dialog dialog, std::int16_t reply = kReplyOk, WhileOpen whileOpen = {});
    DialogScript& expectInput(std::string prompt, std::string title, std::string reply, WhileOpen whileOpen = {});
    // One dialog that must be one of several, for a result that the test reads off the board.
    DialogScript& expectOneOf(std::vector<Dialog> dialogs, std::int16_t reply = kReplyOk, WhileOpen whileOpen = {});

    std::int16_t showMessage(std::string_view text, std::string_view title, MessageIcon icon, MessageButtons buttons);
    std::string showInput(std::string_view prompt, std::string_view title);
    void endProgram();
    // Announcements are recorded, not expected: they open nothing and await no reply.
    void announce(std::string_view phrase, Spoken how = Spoken::Now)
    {
        announced_.push_back({std::string(phrase), shown_.size(), how});
    }

    const std::vector<Dialog>& shown() const { return shown_; }
    const std::vector<Announcement>& announced() const { return announced_; }
    // The phrases alone, in order, news and answers; a request to repeat is none.
    std::vector<std::string> phrases() const;
    bool programEnded() const { return programEnded_; }
    std::size_t pending() const { return expected_.size(); }

private:
    struct Step {
        std::vector<Dialog> dialogs;
        std::int16_t reply = kReplyOk;
        std::string typed;
        WhileOpen whileOpen;
    };
    Step take(const Dialog& dialog);

    std::deque<Step> expected_;
    std::vector<Dialog> shown_;
    std::vector<Announcement> announced_;
    bool programEnded_ = false;
};

// The core's services, answered from a script.
class ScriptedServices final : public Services {
public:
    explicit ScriptedServices(DialogScript& script)
        : script_(script)
    { }

    std::int16_t messageBox(
        std::string_view text, std::string_view title, MessageIcon icon, MessageButtons buttons) override
    {
        return script_.showMessage(text, title, icon, buttons);
    }
    void endProgram() override { script_.endProgram(); }
    void announce(std::string_view phrase) override { script_.announce(phrase); }

private:
    DialogScript& script_;
};

}  // namespace zarvo::testing
