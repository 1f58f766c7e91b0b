// Two races between our threads and glib, which is built without the thread sanitizer: it must report both,
// and tests/thread/races.awk must tell both as ours. In the first, glib copies a block of its own that our
// code wrote before, so that only the earlier of the two accesses is ours; in the second, glib writes twice
// into a block of ours, so that only the allocation is ours.
#include <glib.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

/// Runs `first` here, and then `second` on a thread that is already running, ordered by a relaxed flag, which
/// the sanitizer does not take for an order: both threads are alive at either access.
template <class First, class Second>
void race(First first, Second second) {
    std::atomic<bool> isFirstDone = false;
    std::thread other([&] {
        while (!isFirstDone.load(std::memory_order_relaxed)) std::this_thread::yield();
        second();
    });
    first();
    isFirstDone.store(true, std::memory_order_relaxed);
    other.join();
}

}  // namespace

int main() {
    // The blocks stay until the end: the sanitizer reports a race once for each address.
    const auto copied = static_cast<char*>(g_malloc(4096));
    std::vector<char> printed(16);

    race([&] { std::fill_n(copied, 4096, 1); }, [&] { g_free(g_memdup2(copied, 4096)); });
    race([&] { g_snprintf(printed.data(), printed.size(), "%s", "one"); },
         [&] { g_snprintf(printed.data(), printed.size(), "%s", "two"); });
    g_free(copied);
}
