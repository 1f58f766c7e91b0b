#include "platform/Program.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>

namespace platform {

int runProgram(const std::function<void()>& body) {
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
