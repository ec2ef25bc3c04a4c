#include "run_program.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "command_line.h"

namespace zarvo {
namespace {

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// The one window system option that names where the window goes.
bool namesAPlatform(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
        if (argument == "-platform" || argument == "--platform" || argument.starts_with("-platform=")
            || argument.starts_with("--platform="))
            return true;
    return false;
}

const ProgramInfo* startingProgram = nullptr;
QtMessageHandler passOn = nullptr;
std::vector<std::pair<QtMsgType, QString>> held;

void holdOrEnd(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        held.emplace_back(type, message);
        return;
    }
    // Qt's complaints before the last say what went wrong with each window system tried, on one
    // line; the last only that nothing could start.
    QStringList complaints;
    for (const auto& [heldType, heldMessage] : held)
        complaints << heldMessage.section(u'\n', 0, 0);
    const QString why = complaints.isEmpty() ? message.section(u'\n', 0, 0) : complaints.join(QStringLiteral("; "));
    std::fputs(noDisplayLine(*startingProgram, "and none could be opened: " + why.toStdString()).c_str(), stderr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

std::optional<int> answerCommandLine(
    int argc, char** argv, const ProgramInfo& program, std::vector<std::string>& arguments)
{
    const CommandLine line = readCommandLine(argc, argv);
    switch (line.request) {
    case CommandLine::Request::Help: std::fputs(usageText(program).c_str(), stdout); return 0;
    case CommandLine::Request::Version: std::fputs(versionLine(program).c_str(), stdout); return 0;
    case CommandLine::Request::Mistake:
        std::fprintf(
            stderr, "%s: %s\nTry '%s --help'.\n", program.programName, line.mistake.c_str(), program.programName);
        return 2;
    case CommandLine::Request::Play: break;
    }
    if (!isSet("QT_QPA_PLATFORM") && !namesAPlatform(line.qtArguments)) {
        if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
            std::fputs(noDisplayLine(program, "and neither DISPLAY nor WAYLAND_DISPLAY is set").c_str(), stderr);
            return 1;
        }
        // X11 first, through XWayland on a Wayland desktop: there the compositor draws the title bar
        // as the window asks, without a maximise button, where Qt 6.4's own Wayland title bar always
        // has one. Wayland itself where there is no X11.
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
    arguments = {program.programName};
    arguments.insert(arguments.end(), line.qtArguments.begin(), line.qtArguments.end());
    return std::nullopt;
}

StartUpGuard::StartUpGuard(const ProgramInfo& program)
{
    startingProgram = &program;
    passOn = qInstallMessageHandler(holdOrEnd);
}

StartUpGuard::~StartUpGuard()
{
    qInstallMessageHandler(passOn);
    for (const auto& [type, message] : std::exchange(held, {}))
        passOn ? passOn(type, QMessageLogContext(), message) : qt_message_output(type, QMessageLogContext(), message);
}

}  // namespace zarvo
