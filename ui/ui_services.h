#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "services.h"

namespace zarvo {

class Announcer;

// The toolkit's services as every window uses them: the core's message box and program end, plus
// the input dialog and the clock texts. Every dialog of every program goes through here.
class UiServices : public Services {
public:
    // Modal; the typed text, or empty when nothing was typed or the dialog was cancelled.
    virtual std::string inputBox(std::string_view prompt, std::string_view title) = 0;

    // Now, in the user's locale.
    virtual QString shortDate() = 0;
    virtual QString timeWithSeconds() = 0;
    virtual QString generalDateTime() = 0;

    // Tells a screen reader a phrase once it has worked through the changes of the whole board,
    // just enabled or disabled (Announcer::announceOnceTheBoardSettles).
    virtual void announceOnceTheBoardSettles(std::string_view phrase) { announce(phrase); }
    // Says an answer to what the listener asked on the board: at once, but it is no news, so it
    // is not the phrase that repeatLastPhrase says.
    virtual void answer(std::string_view phrase) = 0;
    // Says the game's last phrase again, or that there was none.
    virtual void repeatLastPhrase() = 0;

    // Where announce() speaks: the announcer of the window these services serve. Until a window
    // gives one, and in services that only record, announcing shows nothing.
    virtual void speakIn(Announcer&) { }
};

}  // namespace zarvo
