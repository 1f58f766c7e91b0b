#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace platform {

/// Gives the exit status for `main`: 0 when `body` returns; when it throws, 1, after one line on standard
/// error that says why. First points each of the standard streams that is closed at /dev/null.
int runProgram(const std::function<void()>& body);

/// Writes "<program>: <reason>" on standard error as one line, at once.
void tellError(std::string reason);

/// Ends the body of `runProgram` with status 1, for a reason that `tellError` has told already.
class ToldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
