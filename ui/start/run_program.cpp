#include "start/run_program.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "speech/desktop_accessibility.h"
#include "start/command_line.h"
#include "start/desktop_integration.h"
#include "start/wayland_seat.h"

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
// ends with status 1. Once the application stands, the holder's end passes both on.
class HeldMessages {
public:
    explicit HeldMessages(const ProgramInfo& program)
        : program_(program)
    {
        holding_ = this;
        passOn_ = qInstallMessageHandler(holdOrEnd);
        holdStandardError();
    }
    ~HeldMessages()
    {
        std::fputs(releaseStandardError().c_str(), stderr);
        qInstallMessageHandler(passOn_);
        holding_ = nullptr;
        for (const auto& [type, message] : std::exchange(held_, {}))
            passOn_ ? passOn_(type, QMessageLogContext(), message)
                    : qt_message_output(type, QMessageLogContext(), message);
    }
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

private:
    void holdStandardError()
    {
        std::fflush(stderr);
        heldErrors_ = std::tmpfile();
        standardError_ = dup(STDERR_FILENO);
        if (!heldErrors_ || standardError_ < 0 || dup2(fileno(heldErrors_), STDERR_FILENO) < 0) {
            if (heldErrors_)
                std::fclose(std::exchange(heldErrors_, nullptr));
            if (standardError_ >= 0)
                close(std::exchange(standardError_, -1));
        }
    }

    // The standard error back where it was, and what was written to it meanwhile.
    std::string releaseStandardError()
    {
        if (!heldErrors_)
            return {};
        std::fflush(stderr);
        dup2(standardError_, STDERR_FILENO);
        close(std::exchange(standardError_, -1));
        std::string written;
        std::rewind(heldErrors_);
        for (int c = std::fgetc(heldErrors_); c != EOF; c = std::fgetc(heldErrors_))
            written += static_cast<char>(c);
        std::fclose(std::exchange(heldErrors_, nullptr));
        return written;
    }

    static void holdOrEnd(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        HeldMessages& self = *holding_;
        if (type != QtFatalMsg) {
            self.held_.emplace_back(type, message);
            return;
        }
        // Qt's complaints before the last say what went wrong with each window system tried, on one
        // line; the last only that nothing could start.
        QStringList complaints;
        for (const auto& [heldType, heldMessage] : self.held_)
            complaints << heldMessage.section(u'\n', 0, 0);
        QString why = complaints.isEmpty() ? message.section(u'\n', 0, 0) : complaints.join(QStringLiteral("; "));
        QStringList written = QString::fromLocal8Bit(self.releaseStandardError()).split(u'\n', Qt::SkipEmptyParts);
        for (QString& line : written)
            line = line.trimmed();
        written.removeAll(QString());
        if (!written.isEmpty())
            why += QStringLiteral(" (") + written.join(QStringLiteral("; ")) + u')';
        std::fputs(noDisplayLine(self.program_, "and none could be opened: " + why.toStdString()).c_str(), stderr);
        std::_Exit(EXIT_FAILURE);
    }

    // Qt's message handler is a plain function: this is its one way back to the holder.
    static inline HeldMessages* holding_ = nullptr;

    const ProgramInfo& program_;
    QtMessageHandler passOn_ = nullptr;
    std::vector<std::pair<QtMsgType, QString>> held_;
    std::FILE* heldErrors_ = nullptr;
    int standardError_ = -1;
};

// Whether Qt is to take the Wayland platform: named first, on the command line or in
// QT_QPA_PLATFORM, or left to the program's own choice (choosePlatform) where there is no X11
// display to try first.
bool takesWayland(const CommandLine& line)
{
    const char* variable = std::getenv("QT_QPA_PLATFORM");
    const std::string named = line.platformGiven ? line.platform : variable ? variable : "";
    if (!named.empty())
        return named.starts_with("wayland");
    return !isSet("DISPLAY") && !line.displayGiven && isSet("WAYLAND_DISPLAY");
}

// What the command line asks before any window, and the status the program then ends with.
std::optional<int> answerBeforeAnyWindow(const CommandLine& line, const ProgramInfo& program)
{
    switch (line.request) {
    case CommandLine::Request::Help: std::fputs(usageText(program).c_str(), stdout); return 0;
    case CommandLine::Request::Version: std::fputs(versionLine(program).c_str(), stdout); return 0;
    case CommandLine::Request::Play: break;
    }
    const bool wayland = takesWayland(line);
    if (!choosePlatform(line)) {
        std::fputs(noDisplayLine(program, "and neither DISPLAY nor WAYLAND_DISPLAY is set, nor -display given").c_str(),
            stderr);
        return 1;
    }
    if (wayland) {
        const std::optional<WaylandSeat> seat = askWaylandSeat();
        if (seat && !seat->offered) {
            std::fputs(
                noDisplayLine(program,
                    "and the Wayland compositor at " + seat->socket
                        + " offers no seat, no keyboard or pointer to play with (where XWayland runs, -platform xcb "
                          "takes it)")
                    .c_str(),
                stderr);
            return 1;
        }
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
    DesktopAccessibility::joinEveryBus();
    {
        const HeldMessages holding(program);
        application_ = std::make_unique<QApplication>(argumentCount_, pointers_.data());
    }
    integrateWithDesktop();
    QApplication::setApplicationName(QString::fromUtf8(program.programName));
    QApplication::setApplicationVersion(QString::fromUtf8(program.version));
    QApplication::setDesktopFileName(QString::fromUtf8(program.desktopId));
}

ProgramStart::~ProgramStart() = default;

}  // namespace zarvo
