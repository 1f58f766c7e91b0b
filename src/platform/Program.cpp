#include "platform/Program.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>

namespace platform {
namespace {

/// A closed standard stream would be taken by the next file that the program opens, which would then collect
/// all that is written to it.
void openClosedStandardStreams() {
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) < 0 && open("/dev/null", O_RDWR) < 0) return;
    }
}

}  // namespace

int runProgram(const std::function<void()>& body) {
    openClosedStandardStreams();
    std::string reason = "An unknown error has occurred.";
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const ToldError&) {
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    tellError(std::move(reason));
    return EXIT_FAILURE;
}

void tellError(std::string reason) {
    std::ranges::replace(reason, '\n', ' ');
    std::cerr << program_invocation_short_name << ": " << reason << '\n';
}

}  // namespace platform
