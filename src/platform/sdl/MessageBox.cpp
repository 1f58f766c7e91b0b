#include "platform/sdl/MessageBox.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <mutex>

#include "platform/sdl/Sdl.h"

namespace platform {
namespace {

pid_t boxOwner = 0;
std::atomic<bool> isBoxShown = false;

/// Has the child process that shows the box end as soon as the process that showed it does, and at once if it
/// already has. A child forked at any other time is left as it is: the signal would outlive its exec.
void endWithBoxOwner() {
    if (!isBoxShown) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != boxOwner) _exit(1);
}

}  // namespace

void showMessageBox(const std::string& title, const std::string& message) {
    static std::once_flag isHandled;
    std::call_once(isHandled, [] { pthread_atfork(nullptr, nullptr, endWithBoxOwner); });
    // SDL shows the box from a child process of its own, which it forks here.
    boxOwner = getpid();
    isBoxShown = true;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr);
    isBoxShown = false;
}

}  // namespace platform
