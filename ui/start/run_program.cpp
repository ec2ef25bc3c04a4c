#include "start/run_program.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "start/command_line.h"
#include "start/desktop_integration.h"

namespace zarvo {
namespace {

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// The window system, where the user chose none: X11 first, through XWayland on a Wayland desktop,
// as there the compositor draws the title bar as the window asks, without a maximise button, where
// Qt 6.4's own Wayland title bar always has one; Wayland itself where there is no X11. False when
// there is no display of either kind to try.
bool choosePlatform(const CommandLine& line)
{
    if (isSet("QT_QPA_PLATFORM") || line.platformGiven)
        return true;
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !line.displayGiven)
        return false;
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    return true;
}

// While the application is made, Qt's messages are held back, and so is what the libraries under
// it write straight to the standard error (the X library's "Authorization required, ...", the
// Wayland library's "error: ..."), in a file of its own: a platform that cannot be opened makes Qt
// print several lines and abort, where the program prints one line, with those reasons in it, and
// ends with status 1. Once the application stands both are passed on.
const ProgramInfo* startingProgram = nullptr;
QtMessageHandler passOn = nullptr;
std::vector<std::pair<QtMsgType, QString>> held;
std::FILE* heldErrors = nullptr;
int standardError = -1;

void holdStandardError()
{
    std::fflush(stderr);
    heldErrors = std::tmpfile();
    standardError = dup(STDERR_FILENO);
    if (!heldErrors || standardError < 0 || dup2(fileno(heldErrors), STDERR_FILENO) < 0) {
        if (heldErrors)
            std::fclose(std::exchange(heldErrors, nullptr));
        if (standardError >= 0)
            close(std::exchange(standardError, -1));
    }
}

// The standard error back where it was, and what was written to it meanwhile.
std::string releaseStandardError()
{
    if (!heldErrors)
        return {};
    std::fflush(stderr);
    dup2(standardError, STDERR_FILENO);
    close(std::exchange(standardError, -1));
    std::string written;
    std::rewind(heldErrors);
    for (int c = std::fgetc(heldErrors); c != EOF; c = std::fgetc(heldErrors))
        written += static_cast<char>(c);
    std::fclose(std::exchange(heldErrors, nullptr));
    return written;
}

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
    QString why = complaints.isEmpty() ? message.section(u'\n', 0, 0) : complaints.join(QStringLiteral("; "));
    QStringList written = QString::fromLocal8Bit(releaseStandardError()).split(u'\n', Qt::SkipEmptyParts);
    for (QString& line : written)
        line = line.trimmed();
    written.removeAll(QString());
    if (!written.isEmpty())
        why += QStringLiteral(" (") + written.join(QStringLiteral("; ")) + u')';
    std::fputs(noDisplayLine(*startingProgram, "and none could be opened: " + why.toStdString()).c_str(), stderr);
    std::_Exit(EXIT_FAILURE);
}

void holdMessages(const ProgramInfo& program)
{
    startingProgram = &program;
    passOn = qInstallMessageHandler(holdOrEnd);
    holdStandardError();
}

void passOnHeldMessages()
{
    std::fputs(releaseStandardError().c_str(), stderr);
    qInstallMessageHandler(passOn);
    for (const auto& [type, message] : std::exchange(held, {}))
        passOn ? passOn(type, QMessageLogContext(), message) : qt_message_output(type, QMessageLogContext(), message);
}

// What the command line asks before any window, and the status the program then ends with.
std::optional<int> answerBeforeAnyWindow(const CommandLine& line, const ProgramInfo& program)
{
    switch (line.request) {
    case CommandLine::Request::Help: std::fputs(usageText(program).c_str(), stdout); return 0;
    case CommandLine::Request::Version: std::fputs(versionLine(program).c_str(), stdout); return 0;
    case CommandLine::Request::Play: break;
    }
    if (!choosePlatform(line)) {
        std::fputs(noDisplayLine(program, "and neither DISPLAY nor WAYLAND_DISPLAY is set, nor -display given").c_str(),
            stderr);
        return 1;
    }
    return std::nullopt;
}

}  // namespace

// Each program has an identity of its own on the desktop: its installed name is both parts of its
// X11 window class (the instance from the first argument, the class from the application name),
// which the desktop entry names as StartupWMClass, and its desktop entry's id names it on Wayland.
ProgramStart::ProgramStart(int argc, char** argv, const ProgramInfo& program)
{
    const CommandLine line = readCommandLine(argc, argv);
    ended_ = answerBeforeAnyWindow(line, program);
    if (ended_)
        return;

    arguments_ = {program.programName};
    arguments_.insert(arguments_.end(), line.qtArguments.begin(), line.qtArguments.end());
    for (std::string& argument : arguments_)
        pointers_.push_back(argument.data());
    pointers_.push_back(nullptr);
    argumentCount_ = static_cast<int>(arguments_.size());
    holdMessages(program);
    application_ = std::make_unique<QApplication>(argumentCount_, pointers_.data());
    passOnHeldMessages();
    integrateWithDesktop();
    QApplication::setApplicationName(QString::fromUtf8(program.programName));
    QApplication::setApplicationVersion(QString::fromUtf8(program.version));
    QApplication::setDesktopFileName(QString::fromUtf8(program.desktopId));
}

ProgramStart::~ProgramStart() = default;

}  // namespace zarvo
