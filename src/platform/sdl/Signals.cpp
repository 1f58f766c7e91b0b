/*
 * Ignores SIGPIPE and turns SIGHUP into SIGTERM, unless SIGHUP already has another disposition.
 */
#include "platform/sdl/Signals.h"

#include <csignal>

namespace platform {
namespace {

void passHangUpOn(int) {
    // A handler may only call async-signal-safe functions, of which `raise` is one.
    std::raise(SIGTERM);
}

}  // namespace

void outliveTheTerminal() {
    std::signal(SIGPIPE, SIG_IGN);

    struct sigaction hangUp {};
    sigaction(SIGHUP, nullptr, &hangUp);
    if (hangUp.sa_handler != SIG_DFL) return;  // As under nohup.
    hangUp.sa_handler = passHangUpOn;
    sigemptyset(&hangUp.sa_mask);
    hangUp.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &hangUp, nullptr);
}

}  // namespace platform
