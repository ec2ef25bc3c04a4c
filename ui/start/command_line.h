#pragma once

#include <string>
#include <vector>

#include "start/program_info.h"

namespace zarvo {

// What a program's command line asks for before any window: the game, the usage or the version.
// Qt's own options (-platform, -display, -style and the others), with one or two leading dashes,
// are the application's and are passed on to it. The program takes no other arguments; one it does
// not know, or an option of Qt's without its value, is left out, and the game starts as it would
// without it: a desktop or a launcher may pass one.
struct CommandLine {
    enum class Request { Play, Help, Version };
    Request request = Request::Play;
    std::vector<std::string> qtArguments;  // for the application, after the program's name
    bool platformGiven = false;  // -platform is among them
    std::string platform;  // its value
    bool displayGiven = false;  // -display is among them
};
CommandLine readCommandLine(int argc, const char* const* argv);

// The short usage --help prints, and the line --version prints.
std::string usageText(const ProgramInfo& program);
std::string versionLine(const ProgramInfo& program);

// The line a program prints and ends on when it finds no graphical display to open its window on.
std::string noDisplayLine(const ProgramInfo& program, const std::string& why);

}  // namespace zarvo
