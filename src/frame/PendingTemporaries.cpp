#include "frame/PendingTemporaries.h"

#include <atomic>
#include <cstring>

#include <climits>
#include <csignal>
#include <unistd.h>

namespace ondix {
namespace {

// A place of the table moves from free to claimed (its name being copied in) to named, and back to free once
// the file is gone; a signal handler that removes the file marks it as taken for good, since the program
// ends right after.
enum Place : int { kFree, kClaimed, kNamed, kTakenByHandler };

struct TemporaryPlace {
    std::atomic<int> state { kFree };
    char name[PATH_MAX] {};
};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only use lock-free atomics");

// Far more than one program ever writes at once: the renderer's outputs of one run, or one Save.
constexpr int kPlaces = 32;
TemporaryPlace g_temporaries[kPlaces];

// Removes every remembered temporary file; the program ends right after, so their places stay taken.
void removeRememberedTemporaries() noexcept
{
    for (TemporaryPlace &place : g_temporaries) {
        int expected = kNamed;
        if (place.state.compare_exchange_strong(expected, kTakenByHandler))
            ::unlink(place.name);
    }
}

void removeTemporariesAndEnd(int signal)
{
    removeRememberedTemporaries();
    // The default action, raised again: it takes effect as the handler returns, so the program ends with the
    // status the signal gives (a shell sees 130 for Ctrl+C).
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

} // namespace

int RememberTemporary(const char *name) noexcept
{
    const std::size_t length = std::strlen(name);
    if (length >= sizeof g_temporaries[0].name)
        return -1;
    for (int place = 0; place < kPlaces; ++place) {
        int expected = kFree;
        if (!g_temporaries[place].state.compare_exchange_strong(expected, kClaimed))
            continue;
        std::memcpy(g_temporaries[place].name, name, length + 1);
        g_temporaries[place].state.store(kNamed, std::memory_order_release);
        return place;
    }
    return -1;
}

void ForgetTemporary(int place) noexcept
{
    if (place < 0 || place >= kPlaces)
        return;
    int expected = kNamed;
    g_temporaries[place].state.compare_exchange_strong(expected, kFree);
}

void RemoveTemporariesOnInterrupt()
{
    for (const int signal : { SIGINT, SIGTERM, SIGHUP }) {
        struct sigaction current { };
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
            continue;
        struct sigaction action { };
        action.sa_handler = removeTemporariesAndEnd;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace ondix
