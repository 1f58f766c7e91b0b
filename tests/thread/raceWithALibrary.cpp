// Writes a buffer on one thread while glib copies it on another: a race that the thread sanitizer must
// report, though one of its two sides lies inside a library built without the sanitizer.
#include <glib.h>

#include <thread>
#include <vector>

int main() {
    std::vector<char> buffer(4096);
    std::thread writer([&] { std::fill(buffer.begin(), buffer.end(), 1); });
    g_free(g_memdup2(buffer.data(), buffer.size()));
    writer.join();
}
