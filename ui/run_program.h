#pragma once

#include <QApplication>

#include <optional>
#include <string>
#include <vector>

#include "desktop_integration.h"
#include "program_info.h"
#include "qt_services.h"

namespace zarvo {

// Answers what the command line asks before any window: the exit status when the program ends
// there (after --help, --version, a mistake, or with no display to open a window on); otherwise
// none, and the application's arguments: the program's name, then Qt's options.
std::optional<int> answerCommandLine(
    int argc, char** argv, const ProgramInfo& program, std::vector<std::string>& arguments);

// While it lives, Qt's messages are held back: a platform that cannot be opened makes Qt print
// several lines and abort, where the program prints one line and ends with status 1. Once the
// application stands the held messages are passed on.
class StartUpGuard {
public:
    explicit StartUpGuard(const ProgramInfo& program);
    ~StartUpGuard();
    StartUpGuard(const StartUpGuard&) = delete;
    StartUpGuard& operator=(const StartUpGuard&) = delete;
};

// A program's whole life: the command line, the application, the services, the window and its
// start-up, the event loop.
//
// Each program has an identity of its own on the desktop: its installed name is both parts of
// its X11 window class (the instance from the first argument, the class from the application
// name), which the desktop entry names as StartupWMClass, and its desktop entry's id names it on
// Wayland.
template <class Window>
int runProgram(int argc, char** argv, const ProgramInfo& program)
{
    std::vector<std::string> arguments;
    if (const std::optional<int> ended = answerCommandLine(argc, argv, program, arguments))
        return *ended;
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    int argumentCount = static_cast<int>(arguments.size());

    std::optional<StartUpGuard> guard(std::in_place, program);
    QApplication application(argumentCount, pointers.data());
    guard.reset();
    integrateWithDesktop();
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
