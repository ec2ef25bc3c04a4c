/*
 * Keeps one shared flag that says whether the session's accessibility bus reports a listener.
 * joinEveryBus has to run before follow, which relies on the alwaysOn_ it records. The object
 * follow makes gets status maps two ways, as the reply to GetAll and in change signals, and both
 * end in take, which works the flag out again.
 */
#include "speech/desktop_accessibility.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace zarvo {
namespace {

const QString kBus = QStringLiteral("org.a11y.Bus");
const QString kPath = QStringLiteral("/org/a11y/bus");
const QString kStatus = QStringLiteral("org.a11y.Status");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr const char* kAlwaysOn = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

}  // namespace

void DesktopAccessibility::joinEveryBus()
{
    // Read before the variable is set below, or the program's own setting would pass for the
    // user's.
    alwaysOn_ = qEnvironmentVariableIsSet(kAlwaysOn);
    if (!alwaysOn_)
        qputenv(kAlwaysOn, "1");
}

void DesktopAccessibility::follow()
{
    if (alwaysOn_ || !QDBusConnection::sessionBus().isConnected())
        return;
    if (!following_) {
        following_ = true;
        // Owned by the application object, which the constructor takes as its parent.
        new DesktopAccessibility;
    }
}

DesktopAccessibility::DesktopAccessibility()
    : QObject(QCoreApplication::instance())
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(kBus, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
        SLOT(statusChanged(QString, QVariantMap, QStringList)));
    watcher_ = new QDBusServiceWatcher(kBus, bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher_, &QDBusServiceWatcher::serviceRegistered, this, &DesktopAccessibility::askStatus);
    askStatus();
}

// Asked without waiting: the answer comes long before the first phrase, which a person's choices
// in the window make.
void DesktopAccessibility::askStatus()
{
    QDBusMessage getAll = QDBusMessage::createMethodCall(kBus, kPath, kProperties, QStringLiteral("GetAll"));
    getAll << kStatus;
    QDBusConnection::sessionBus().callWithCallback(getAll, this, SLOT(statusRead(QVariantMap)));
}

void DesktopAccessibility::statusRead(const QVariantMap& status) { take(status); }

void DesktopAccessibility::statusChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
{
    // The signal also carries changes of other interfaces on the same path.
    if (interface == kStatus)
        take(changed);
}

void DesktopAccessibility::take(const QVariantMap& status)
{
    // A change may name one property alone, so a missing key keeps its last value: with
    // ScreenReaderEnabled true, a map holding just IsEnabled=false leaves on_ true.
    isEnabled_ = status.value(QStringLiteral("IsEnabled"), isEnabled_).toBool();
    screenReaderEnabled_ = status.value(QStringLiteral("ScreenReaderEnabled"), screenReaderEnabled_).toBool();
    on_ = isEnabled_ || screenReaderEnabled_;
}

}  // namespace zarvo
