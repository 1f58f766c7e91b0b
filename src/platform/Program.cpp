#include "platform/Program.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>

namespace platform {

int runProgram(const std::function<void()>& body) {
    std::string reason = "An unknown error has occurred.";
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    std::ranges::replace(reason, '\n', ' ');
    std::cerr << program_invocation_short_name << ": " << reason << '\n';
    return EXIT_FAILURE;
}

}  // namespace platform
