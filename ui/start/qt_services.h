#pragma once

#include <QPointer>

#include "speech/announcer.h"
#include "ui_services.h"

namespace zarvo {

// The services on real Qt dialogs and the system clock.
class QtServices final : public UiServices {
public:
    // The title of every message box that has none of its own.
    explicit QtServices(QString programTitle);

    std::int16_t messageBox(
        std::string_view text, std::string_view title, MessageIcon icon, MessageButtons buttons) override;
    void endProgram() override;
    void announce(std::string_view phrase) override;
    void announceOnceTheBoardSettles(std::string_view phrase) override;
    void answer(std::string_view phrase) override;
    void repeatLastPhrase() override;
    void speakIn(Announcer& announcer) override { announcer_ = &announcer; }
    std::string inputBox(std::string_view prompt, std::string_view title) override;
    QString shortDate() override;
    QString timeWithSeconds() override;
    QString generalDateTime() override;

private:
    QString programTitle_;
    QPointer<Announcer> announcer_;
};

}  // namespace zarvo
