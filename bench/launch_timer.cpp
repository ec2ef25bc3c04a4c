// Launches programs in turn on the X display and times each from launch to its first window being
// mapped, read from the X server's own MapNotify event rather than by polling, with the processor
// time the program had used by then; two seconds later it reads the program's peak resident
// memory (VmHWM). The first program is the floor: each line
// gives the median, the range and the ratio of the medians to the floor's.
//
//   launch_timer ROUNDS NAME=PROGRAM [NAME=PROGRAM...]
//
// The programs run one at a time, all of them once in every round, in an order that alternates
// from round to round so that none always runs first.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string name;
    std::string path;
    std::vector<double> launchMs;
    std::vector<double> cpuMs;
    std::vector<double> peakMiB;
};

// Processor time of all the program's threads so far, from the scheduler's own nanosecond count.
double processorMs(pid_t pid)
{
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double ns = 0;
        if (schedstat >> ns)
            total += ns / 1e6;
    }
    return total;
}

double peakResidentMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Waits for the next MapNotify on the root window until `deadline`; false when none came.
bool awaitMap(xcb_connection_t* x, Clock::time_point deadline)
{
    pollfd watched {xcb_get_file_descriptor(x), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped)
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        poll(&watched, 1, static_cast<int>(std::max<long long>(left, 0)));
    }
    return false;
}

void drain(xcb_connection_t* x)
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(x))
        std::free(event);
}

void measure(xcb_connection_t* x, Program& program)
{
    drain(x);
    const Clock::time_point launched = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (awaitMap(x, launched + std::chrono::seconds(20))) {
        program.launchMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - launched).count());
        program.cpuMs.push_back(processorMs(pid));
        usleep(2'000'000);
        program.peakMiB.push_back(peakResidentMiB(pid));
    } else {
        std::fprintf(stderr, "%s showed no window\n", program.name.c_str());
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    usleep(200'000);
}

struct Summary {
    double median, low, high;
};

Summary summarise(std::vector<double> values)
{
    if (values.empty())
        return {0, 0, 0};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: launch_timer ROUNDS NAME=PROGRAM [NAME=PROGRAM...]\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const std::string spec = argv[i];
        const std::size_t equals = spec.find('=');
        programs.push_back({spec.substr(0, equals), spec.substr(equals + 1), {}, {}, {}});
    }

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0)
            for (Program& program : programs)
                measure(x, program);
        else
            for (auto program = programs.rbegin(); program != programs.rend(); ++program)
                measure(x, *program);
    }

    const Summary floorLaunch = summarise(programs.front().launchMs);
    const Summary floorCpu = summarise(programs.front().cpuMs);
    const Summary floorPeak = summarise(programs.front().peakMiB);
    std::printf("| Program | Launch to first window, median (min-max) | Ratio | Processor time to it | Ratio | Peak "
                "memory, median (min-max) | Ratio |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const Program& program : programs) {
        const Summary launch = summarise(program.launchMs);
        const Summary cpu = summarise(program.cpuMs);
        const Summary peak = summarise(program.peakMiB);
        std::printf("| %s | %.1f ms (%.1f-%.1f) | %.2f | %.1f ms | %.2f | %.1f MiB (%.1f-%.1f) | %.2f |\n",
            program.name.c_str(), launch.median, launch.low, launch.high, launch.median / floorLaunch.median,
            cpu.median, cpu.median / floorCpu.median, peak.median, peak.low, peak.high, peak.median / floorPeak.median);
    }
    std::printf("\n%d rounds; the programs ran in alternating order, one at a time.\n", rounds);
    xcb_disconnect(x);
    return 0;
}
