/*
 * Decides before Qt starts whether an X server answers, by opening a connection to it and closing
 * it again. DisplayAvailable reads the environment, ReachX11 splits the display name, and one of
 * the two connect helpers tries the socket. No X11 data is exchanged, so a successful connect is
 * the whole test. The reason text is set only when the answer is false.
 */
#include "ui/DisplayProbe.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <netdb.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool ConnectUnix(const std::string& path, bool abstract)
{
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::size_t offset = abstract ? 1 : 0;
    // One byte of sun_path is kept back: the leading NUL of an abstract name or the trailing NUL
    // of a file path.
    if (path.size() + offset >= sizeof address.sun_path) {
        close(fd);
        return false;
    }
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // An abstract name is delimited by the length alone, so no trailing NUL is counted for it; a
    // path counts its terminator.
    socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
    close(fd);
    return ok;
}

bool ConnectTcp(const std::string& host, int port)
{
    addrinfo hints = {};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return false;
    bool ok = false;
    // A host may resolve to several addresses; the first that connects ends the loop.
    for (addrinfo* a = found; a && !ok; a = a->ai_next) {
        int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        ok = connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        close(fd);
    }
    freeaddrinfo(found);
    return ok;
}

// DISPLAY is [host]:number[.screen]
bool ReachX11(std::string_view display)
{
    // The last colon is the separator, so a host that itself contains colons stays whole.
    std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos)
        return false;
    std::string host(display.substr(0, colon));
    std::string_view rest = display.substr(colon + 1);
    std::string number(rest.substr(0, rest.find('.')));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return false;
    if (host.empty() || host == "unix") {
        std::string path = "/tmp/.X11-unix/X" + number;
        return ConnectUnix(path, false) || ConnectUnix(path, true);
    }
    // Display n listens on TCP port 6000 + n, so "host:10.0" leads to port 6010.
    return ConnectTcp(host, 6000 + std::atoi(number.c_str()));
}

} // namespace

bool DisplayAvailable(std::string& why)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string_view(platform).substr(0, 3) != "xcb")
        return true; // offscreen, wayland, …: Qt reports its own trouble
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        why = "no display: DISPLAY is not set";
        return false;
    }
    if (!ReachX11(display)) {
        why = std::string("cannot open display '") + display + "'";
        return false;
    }
    return true;
}
