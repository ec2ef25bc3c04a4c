#pragma once

#include <QApplication>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "start/program_info.h"
#include "start/qt_services.h"

namespace zarvo {

// A program's start up to its first window: the command line answered, then the application made
// and given what every program sets up once (desktop_integration.h) and its identity on the
// desktop. ended() is the exit status where the program ends before any window: after --help or
// --version, or with no display to open a window on.
class ProgramStart {
public:
    ProgramStart(int argc, char** argv, const ProgramInfo& program);
    ~ProgramStart();
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

    std::optional<int> ended() const { return ended_; }

private:
    std::vector<std::string> arguments_;  // the application's: the program's name, then Qt's options
    std::vector<char*> pointers_;
    int argumentCount_ = 0;
    std::unique_ptr<QApplication> application_;
    std::optional<int> ended_;
};

// A program's whole life.
template <class Window>
int runProgram(int argc, char** argv, const ProgramInfo& program)
{
    const ProgramStart start(argc, argv, program);
    if (start.ended())
        return *start.ended();
    QtServices services(QString::fromUtf8(program.programTitle));
    Window window(services);
    window.open();
    window.show();
    return QApplication::exec();
}

}  // namespace zarvo
