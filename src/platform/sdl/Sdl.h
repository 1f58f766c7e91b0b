#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace platform {

template <auto release>
struct SdlDeleter {
    void operator()(auto* handle) const { release(handle); }
};

template <class T, auto release>
using SdlHandle = std::unique_ptr<T, SdlDeleter<release>>;

/// Throws "<failure>: <SDL's reason>".
[[noreturn]] void throwSdlError(const std::string& failure);

/// While it lives, standard error goes nowhere. The system's drivers print lines by the dozen as they look
/// for a device that is not there, and would bury the one line that tells the player.
class MutedErrors {
public:
    MutedErrors();
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors();

private:
    int _original;
};

}  // namespace platform
