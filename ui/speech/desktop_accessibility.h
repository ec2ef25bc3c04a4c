#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QDBusServiceWatcher;

namespace zarvo {

// Whether the desktop says a screen reader may be listening: its accessibility bus's status on
// the session bus, IsEnabled (which Orca sets as it starts) or ScreenReaderEnabled (which a
// desktop's screen-reader switch sets), followed as it changes and read again whenever the
// accessibility bus comes (back). Qt 6.4 reads that status once, at the start, and then joins the
// accessibility bus or never does; so the programs join whenever there is a bus (joinEveryBus),
// and ask here whether anyone listens, so that a sighted player pays nothing for speech while
// no screen reader runs, also where the bus is up.
class DesktopAccessibility final : public QObject {
    Q_OBJECT

public:
    // Before the application is made: Qt joins any accessibility bus there is at the start, not
    // only one whose status is on, so that a screen reader started later finds the program. Where
    // the user set QT_LINUX_ACCESSIBILITY_ALWAYS_ON, Qt is always on and so is the status here.
    static void joinEveryBus();
    // Once the application stands: starts following the status, if there is a session bus.
    static void follow();
    // On as last told, off until the first answer; always on where it is not followed (the user
    // set Qt always on, or there is no session bus to tell), leaving it to Qt alone.
    static bool on() { return !following_ || on_; }

private:
    DesktopAccessibility();
    void askStatus();

private Q_SLOTS:
    void statusChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void statusRead(const QVariantMap& status);

private:
    void take(const QVariantMap& status);

    static inline bool following_ = false;
    static inline bool on_ = false;
    static inline bool alwaysOn_ = false;
    bool isEnabled_ = false;
    bool screenReaderEnabled_ = false;
    QDBusServiceWatcher* watcher_ = nullptr;
};

}  // namespace zarvo
