#pragma once

#include <string>
#include <vector>

#include "dialog_script.h"
#include "ui_services.h"

namespace zarvo::testing {

// The window's services answered from a script, with a clock that says what the test wants.
class ScriptedUiServices final : public UiServices {
public:
    explicit ScriptedUiServices(DialogScript& script)
        : script_(script)
    { }

    std::int16_t messageBox(
        std::string_view text, std::string_view title, MessageIcon icon, MessageButtons buttons) override
    {
        return script_.showMessage(text, title, icon, buttons);
    }
    void endProgram() override { script_.endProgram(); }
    // Each records what the window asked for; what a repeat says is the announcer's, tested there.
    void announce(std::string_view phrase) override { script_.announce(phrase); }
    void announceOnceTheBoardSettles(std::string_view phrase) override
    {
        script_.announce(phrase, Spoken::OnceTheBoardSettles);
    }
    void answer(std::string_view phrase) override { script_.announce(phrase, Spoken::Answer); }
    void repeatLastPhrase() override { script_.announce({}, Spoken::Repeat); }
    std::string inputBox(std::string_view prompt, std::string_view title) override
    {
        return script_.showInput(prompt, title);
    }
    QString shortDate() override { return date; }
    QString timeWithSeconds() override { return time; }
    QString generalDateTime() override { return date + QStringLiteral(" ") + time; }

    QString date = QStringLiteral("2026/12/22");
    QString time = QStringLiteral("01:02:03");

private:
    DialogScript& script_;
};

}  // namespace zarvo::testing
