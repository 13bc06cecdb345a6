/*
 * Turns SIGTERM and SIGHUP into an ordinary call on the event loop: the signal handler writes a
 * byte to a pipe, and a socket notifier on the other end runs the callback.
 */
#include "ui/SessionEnd.h"

#include "ui/Dispatch.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};

// Only async-signal-safe calls are allowed here, so the real work waits for the notifier.
void OnSignal(int)
{
    char byte = 1;
    [[maybe_unused]] ssize_t written = write(g_pipe[1], &byte, 1);
}

void SetHandlers(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

} // namespace

TSessionEndWatch::TSessionEndWatch(std::function<void()> onEnd) : m_onEnd(std::move(onEnd))
{
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
        char buffer[16];
        // Empties the pipe, so signals that arrive together cause one call; being non-blocking,
        // read fails once nothing is left.
        while (read(g_pipe[0], buffer, sizeof buffer) > 0) {
        }
        SafeDispatch([this] { m_onEnd(); });
    });
    SetHandlers(OnSignal);
}

TSessionEndWatch::~TSessionEndWatch()
{
    if (!m_notifier)
        return;
    // The handlers go first, as a later signal would write to a closed descriptor.
    SetHandlers(SIG_DFL);
    m_notifier.reset();
    close(g_pipe[0]);
    close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}
