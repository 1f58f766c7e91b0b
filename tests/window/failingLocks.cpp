// Preloaded into a program, makes its locks fail as on other file systems. FAILING_LOCKS=network refuses an
// exclusive lock on what is not open for writing (EBADF), as network file systems do, which emulate `flock`
// with locks of their own; FAILING_LOCKS=all refuses every lock (ENOLCK), as where no lock service runs.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

extern "C" int flock(int descriptor, int operation) {
    const char* chosen = std::getenv("FAILING_LOCKS");
    const std::string_view kind = chosen ? chosen : "";
    const bool isReadOnly = (fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY;
    if (kind == "all" || (kind == "network" && (operation & LOCK_EX) && isReadOnly)) {
        errno = kind == "all" ? ENOLCK : EBADF;
        return -1;
    }
    static const auto real = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    return real(descriptor, operation);
}
