// The Wayland wire protocol, as little of it as the question takes: a message is the object's id,
// then its size (with the header) in the high 16 bits and its opcode in the low 16, then its
// arguments, each a 32-bit word, a string as its length with the terminating zero, then its bytes
// padded to a word. wl_display is object 1: get_registry (opcode 1) makes object 2, the registry,
// which sends a global event (opcode 0: name, interface, version) for each global; sync (opcode 0)
// makes object 3, a callback whose done event (opcode 0) comes after every event before it.

#include "start/wayland_seat.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zarvo {
namespace {

constexpr std::uint32_t kDisplay = 1;
constexpr std::uint32_t kRegistry = 2;
constexpr std::uint32_t kCallback = 3;
constexpr int kAnswerWithinMs = 2000;

std::string socketPath()
{
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const std::string name = display && *display ? display : "wayland-0";
    if (name.front() == '/')
        return name;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime ? std::string(runtime) + "/" + name : std::string();
}

class Connection {
public:
    explicit Connection(const std::string& path)
    {
        sockaddr_un address {};
        if (path.empty() || path.size() >= sizeof(address.sun_path))
            return;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.data(), path.size());
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ >= 0 && connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~Connection()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool open() const { return fd_ >= 0; }

    bool send(std::uint32_t object, std::uint16_t opcode, std::uint32_t newId)
    {
        const std::array<std::uint32_t, 3> message {object, (12u << 16) | opcode, newId};
        return write(fd_, message.data(), sizeof(message)) == static_cast<ssize_t>(sizeof(message));
    }

    // Reads what has come so far, waiting for it at most the time left.
    bool read(std::vector<std::uint8_t>& into)
    {
        pollfd waiting {fd_, POLLIN, 0};
        if (poll(&waiting, 1, kAnswerWithinMs) <= 0)
            return false;
        std::array<std::uint8_t, 4096> chunk {};
        const ssize_t got = ::read(fd_, chunk.data(), chunk.size());
        if (got <= 0)
            return false;
        into.insert(into.end(), chunk.begin(), chunk.begin() + got);
        return true;
    }

private:
    int fd_ = -1;
};

std::uint32_t word(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof(value));
    return value;
}

}  // namespace

std::optional<WaylandSeat> askWaylandSeat()
{
    WaylandSeat seat {socketPath(), false};
    Connection compositor(seat.socket);
    if (!compositor.open() || !compositor.send(kDisplay, 1, kRegistry) || !compositor.send(kDisplay, 0, kCallback))
        return std::nullopt;
    std::vector<std::uint8_t> received;
    std::size_t at = 0;
    while (true) {
        while (received.size() - at >= 8) {
            const std::uint32_t object = word(received, at);
            const std::uint32_t sizeAndOpcode = word(received, at + 4);
            const std::size_t size = sizeAndOpcode >> 16;
            if (size < 8)
                return std::nullopt;  // no Wayland compositor speaks so
            if (received.size() - at < size)
                break;
            const std::uint16_t opcode = sizeAndOpcode & 0xFFFF;
            if (object == kCallback && opcode == 0)
                return seat;
            if (object == kRegistry && opcode == 0 && size >= 16) {
                const std::size_t length = word(received, at + 12);
                if (length > 0 && 16 + length <= size) {
                    const std::string interface(reinterpret_cast<const char*>(received.data() + at + 16), length - 1);
                    seat.offered = seat.offered || interface == "wl_seat";
                }
            }
            at += size;
        }
        if (!compositor.read(received))
            return std::nullopt;
    }
}

}  // namespace zarvo
