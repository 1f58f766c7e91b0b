#pragma once

#include <functional>

namespace platform {

/// Calls back between frames, on the game's thread. It stops when it goes, also from inside its own tick,
/// and may outlive the platform.
class Timer {
public:
    static constexpr int FOREVER = 0;

    Timer(int delayMs, int repeatCount, std::function<void()> onTick);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    /// Counts its repeats afresh; does nothing while running. A last tick finds the timer stopped already.
    void start();
    void stop();
    bool isRunning() const;
};

}  // namespace platform
