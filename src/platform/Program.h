#pragma once

#include <functional>

namespace platform {

/// Gives the exit status for `main`: 0 when `body` returns; when it throws, 1, after one line on standard
/// error that says why.
int runProgram(const std::function<void()>& body);

}  // namespace platform
