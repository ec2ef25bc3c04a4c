/*
 * Sorts the program's arguments into a request for help or version, or a list of Qt options to
 * pass on, and builds the texts printed for the user. readCommandLine walks the arguments once,
 * looks each option's bare name up in two tables and notes on the way whether a platform or a
 * display was named. Arguments found in neither table are dropped without a message. The text
 * functions only return strings, each ending in a newline, and leave the printing to their caller.
 */
#include "start/command_line.h"

#include <array>
#include <string_view>

namespace zarvo {
namespace {

// Qt's standard options: those of QGuiApplication, QApplication and the X11 platform. An option
// followed by a value takes the next argument unless it is written "-option=value".
constexpr std::array<std::string_view, 12> kQtOptionsWithValue {"platform", "platformpluginpath", "platformtheme",
    "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style",
    "stylesheet"};
constexpr std::array<std::string_view, 6> kQtFlags {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "qmljsdebugger"};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (const std::string_view known : names)
        if (known == name)
            return true;
    return false;
}

// Starts from a fresh CommandLine, so Qt options gathered before the request are not in the
// result.
CommandLine asking(CommandLine::Request request)
{
    CommandLine line;
    line.request = request;
    return line;
}

}  // namespace

CommandLine readCommandLine(int argc, const char* const* argv)
{
    CommandLine line;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        // The first request met wins, but a word taken as an option's value is never tested here:
        // "-style --help" passes "--help" on as the style.
        if (argument == "--help" || argument == "-h")
            return asking(CommandLine::Request::Help);
        if (argument == "--version" || argument == "-v")
            return asking(CommandLine::Request::Version);
        if (argument.size() < 2 || argument[0] != '-')
            continue;
        std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        // Noted before the next line cuts the value off: "--style=Fusion" leaves the name "style"
        // with valueGiven true.
        const bool valueGiven = name.find('=') != std::string_view::npos;
        name = name.substr(0, name.find('='));
        if (contains(kQtOptionsWithValue, name)) {
            // An option that lacks its value at the very end is dropped, which also keeps
            // argv[++index] below within argc.
            if (!valueGiven && index + 1 == argc)
                continue;
            line.qtArguments.emplace_back(argument);
            if (!valueGiven)
                line.qtArguments.emplace_back(argv[++index]);
            if (name == "platform") {
                // The value was appended last in the two-word form, so back() is "xcb" for
                // "-platform xcb". Given twice, the later platform stands.
                line.platformGiven = true;
                line.platform
                    = valueGiven ? std::string(argument.substr(argument.find('=') + 1)) : line.qtArguments.back();
            }
            line.displayGiven = line.displayGiven || name == "display";
        } else if (contains(kQtFlags, name)) {
            line.qtArguments.emplace_back(argument);
        }
    }
    return line;
}

// The manual page (cmake/program.6.in) names the same options: the two change together.
std::string usageText(const ProgramInfo& program)
{
    const std::string name = program.programName;
    // The summary gets its full stop here, so it should come without one.
    return "Usage: " + name + " [OPTION]...\n" + program.summary
        + ".\n"
          "It opens a window: it needs a graphical display (X11, or Wayland through XWayland).\n"
          "\n"
          "  -h, --help                 show this help and end\n"
          "  -v, --version              show the program's name and version and end\n"
          "\n"
          "Qt's standard options, among them:\n"
          "  -platform NAME[:OPTIONS]   the window system to use: xcb, wayland, offscreen\n"
          "  -display DISPLAY           the X11 display to open the window on\n"
          "  -style STYLE               the widget style, such as Fusion\n"
          "  -stylesheet FILE           a style sheet for the window's controls\n"
          "  -reverse                   lay the window out from right to left\n"
          "  -qwindowgeometry GEOMETRY  the window's place on the screen, such as +100+50\n";
}

std::string versionLine(const ProgramInfo& program)
{
    return std::string(program.programName) + " (" + program.productName + ") " + program.version + "\n";
}

std::string noDisplayLine(const ProgramInfo& program, const std::string& why)
{
    // The reason ends the sentence after a comma, so it should read as a clause without a line
    // end.
    return std::string(program.programName) + ": needs a graphical display (X11 or Wayland) to open its window, " + why
        + "\n";
}

}  // namespace zarvo
