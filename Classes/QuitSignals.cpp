#include "Classes/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace
{
// Any thread may take the signal; two at once must not both count as the first.
std::atomic<int> s_QuitSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "used in a signal handler");

void OnQuitSignal(int signal)
{
    if (s_QuitSignal.exchange(signal) != 0)
    {
        // Blocked until this handler returns, then the default action ends the process.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}
}

void InstallQuitSignalHandlers()
{
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void NoteQuitRequest()
{
    int none = 0;
    s_QuitSignal.compare_exchange_strong(none, -1);
}

int QuitSignalReceived()
{
    return s_QuitSignal;
}
