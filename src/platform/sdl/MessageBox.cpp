#include "platform/sdl/MessageBox.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

#include "platform/sdl/Sdl.h"

namespace platform {
namespace {

pid_t boxOwner = 0;

/// Has a child process end as soon as the process that showed the box does, and at once if it already has.
void endWithBoxOwner() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != boxOwner) _exit(1);
}

}  // namespace

void showMessageBox(const std::string& title, const std::string& message) {
    // SDL shows the box from a child process of its own.
    boxOwner = getpid();
    pthread_atfork(nullptr, nullptr, endWithBoxOwner);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr);
}

}  // namespace platform
