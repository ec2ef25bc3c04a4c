// Runs the GoogleTest suites inside a QApplication on the offscreen platform.
#include <QApplication>

#include <gtest/gtest.h>

#include "start/desktop_integration.h"

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform reports every raise() and keyboard grab it cannot do; nothing else is hidden.
void quietOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    standardHandler = qInstallMessageHandler(quietOffscreenNotices);
    QApplication application(argc, argv);
    zarvo::integrateWithDesktop();
    // A closed test window must not end the event loops of later tests' dialogs.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
