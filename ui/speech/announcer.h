#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

#include "speech/desktop_accessibility.h"

class QTimer;

namespace zarvo {

// Where a window tells a screen reader what just happened, and when. Each phrase becomes a
// notification that appears inside this status bar and is spoken as it appears, by its name
// alone. Neither takes any room, draws anything or takes the focus: a sighted player sees no
// change. While no screen reader is active, nothing is made or shown at all, so that a turn costs
// a sighted player nothing; the last phrase is kept, to be said again once one listens.
//
// Qt 6.4's bridge to the accessibility bus sends a changed name with the object itself where the
// new text should be, which the screen reader cannot speak, and a notification shown a second time
// is not spoken again. So every phrase is a notification of its own, named from its creation,
// whose only event is its showing. The one before it is hidden then, as the status bar shows only
// the latest, and kept a while for a screen reader still reading it; older ones are deleted.
// Qt 6.8 sends a phrase as an announcement of its own (QAccessibleAnnouncementEvent), with no
// widget and no wait; once the programs need that Qt, announce() can send it instead of all this.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Tells the phrase now.
    void announce(const QString& phrase);
    // Tells the phrase once a screen reader has worked through the changes of the whole board,
    // just enabled or disabled: a hundred cells' changes at once, after which it drops what comes.
    // A phrase told meanwhile is newer news: the waiting one is dropped.
    void announceOnceTheBoardSettles(const QString& phrase);
    // Says an answer to what the listener asked (the counts, a row, the moves): at once, like a
    // phrase, but it is no news of the game, so the last phrase stays the one repeatLast says.
    void answer(const QString& phrase);
    // Says the game's last phrase again, or that there was none; as an answer.
    void repeatLast();

    // The game's phrase told last; empty before the first.
    QString lastPhrase() const { return last_; }

    // Whether a screen reader listens: Qt is on the accessibility bus and the desktop says one may
    // listen (desktop_accessibility.h). Tests on a platform with no bus to say so set this instead.
    static bool listening() { return assumeListening || (QAccessible::isActive() && DesktopAccessibility::on()); }
    static inline bool assumeListening = false;

private:
    void show(const QString& phrase);

    QString last_;
    QTimer* settling_ = nullptr;  // made when first needed
};

// One phrase told to a screen reader.
class Announcement final : public QWidget {
    Q_OBJECT

public:
    Announcement(const QString& phrase, QWidget* parent)
        : QWidget(parent)
        , phrase_(phrase)
    { }

    const QString& phrase() const { return phrase_; }

private:
    QString phrase_;
};

}  // namespace zarvo
