#pragma once

#include <QApplication>

#include <string>

#include "program_info.h"
#include "qt_services.h"

namespace zarvo {

// A program's whole life: the application, the services, the window and its start-up, the event
// loop. The command line is not read.
//
// Each program has an identity of its own on the desktop: its installed name is both parts of
// its X11 window class (the instance from the first argument, the class from the application
// name), which the desktop entry names as StartupWMClass, and its desktop entry's id names it on
// Wayland.
template <class Window>
int runProgram(const ProgramInfo& program)
{
    int argumentCount = 1;
    std::string programName = program.programName;
    char* arguments[] = {programName.data(), nullptr};
    QApplication application(argumentCount, arguments);
    QApplication::setApplicationName(QString::fromUtf8(program.programName));
    QApplication::setApplicationVersion(QString::fromUtf8(program.version));
    QApplication::setDesktopFileName(QString::fromUtf8(program.desktopId));

    QtServices services(QString::fromUtf8(program.programTitle));
    Window window(services);
    window.open();
    window.show();
    return QApplication::exec();
}

}  // namespace zarvo
