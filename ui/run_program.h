#pragma once

#include <QApplication>

#include "program_info.h"
#include "qt_services.h"

namespace zarvo {

// A program's whole life: the application, the services, the window and its start-up, the event
// loop. The command line is not read.
template <class Window>
int runProgram(const ProgramInfo& program)
{
    int argumentCount = 1;
    char programName[] = "zarvo-chess";
    char* arguments[] = {programName, nullptr};
    QApplication application(argumentCount, arguments);
    QApplication::setApplicationName(QString::fromUtf8(program.productName));
    QApplication::setApplicationVersion(QString::fromUtf8(program.version));
    QApplication::setDesktopFileName(QString::fromUtf8(program.desktopName));

    QtServices services(QString::fromUtf8(program.programTitle));
    Window window(services);
    window.open();
    window.show();
    return QApplication::exec();
}

}  // namespace zarvo
