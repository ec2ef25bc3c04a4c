#pragma once

#include <QWidget>

namespace zarvo {

// Where a window tells a screen reader what just happened. Each phrase becomes a notification that
// appears inside this status bar and is spoken as it appears, by its name alone. Neither takes any
// room, draws anything or takes the focus: a sighted player sees no change.
//
// Qt 6.4's bridge to the accessibility bus sends a changed name with the object itself where the
// new text should be, which the screen reader cannot speak, and a notification shown a second time
// is not spoken again. So every phrase is a notification of its own, named from its creation,
// whose only event is its showing. The one before it is hidden then, as the status bar shows only
// the latest, and kept a while for a screen reader still reading it; older ones are deleted.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& phrase);
    // The phrase shown last; empty before the first.
    QString lastPhrase() const;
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
