/*
 * Gathers facts about the process from the environment, `uname` and procfs, and tunes glibc's
 * allocator. `mallopt` acts on the whole process, so `mapLargeBlocksApart` reaches every thread,
 * not just the caller's.
 */
#include "platform/SystemInfo.h"

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

constexpr int APART_FROM = 256 << 10;
/// Where the heap's own threshold would have risen to, and the free memory that it then keeps on top.
constexpr int USUAL_APART_FROM = 32 << 20;
constexpr int USUAL_KEPT = 64 << 20;

std::string userLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        // "de_AT.UTF-8" gives "de"; without a separator, `find_first_of` gives `npos` and the
        // whole value is kept.
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        return code == "C" || code == "POSIX" ? "en" : code;
    }
    return "en";
}

}  // namespace

SystemInfo SystemInfo::ofProcess() {
    SystemInfo info;
    info.language = userLanguage();
    if (utsname system{}; uname(&system) == 0) info.os = std::string(system.sysname) + ' ' + system.release;
#ifndef NDEBUG
    info.isDebugBuild = true;
#endif
    return info;
}

std::size_t bytesInUse() {
    std::size_t reservedPages = 0;
    std::size_t residentPages = 0;
    // When the file cannot be read, both counts stay 0, and so does the result.
    std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void reclaimMemory() {
    malloc_trim(0);
}

void mapLargeBlocksApart(bool isOn) {
    // Setting a threshold ends glibc's own adjustment of it, so turning this off has to set large
    // values explicitly.
    mallopt(M_MMAP_THRESHOLD, isOn ? APART_FROM : USUAL_APART_FROM);
    mallopt(M_TRIM_THRESHOLD, isOn ? 2 * APART_FROM : USUAL_KEPT);
}

}  // namespace platform
