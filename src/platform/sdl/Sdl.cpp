#include "platform/sdl/Sdl.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// SDL looks for the session bus as it starts, and the bus's library leaks a kilobyte when there is none.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace platform {

void throwSdlError(const std::string& failure) {
    throw std::runtime_error(failure + ": " + SDL_GetError());
}

MutedErrors::MutedErrors() : _original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedErrors::~MutedErrors() {
    dup2(_original, STDERR_FILENO);
    close(_original);
}

}  // namespace platform
