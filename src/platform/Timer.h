#pragma once

#include <functional>
#include <memory>

#include "platform/Scheduler.h"

namespace platform {

/// Calls back between frames, on the game's thread. It stops when it goes, also from inside its own tick,
/// and may outlive the platform.
class Timer {
public:
    static constexpr int FOREVER = 0;

    Timer(int delayMs, int repeatCount, std::function<void()> onTick);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Counts its repeats afresh; does nothing while running. A last tick finds the timer stopped already.
    void start();
    void stop() { _nextTick.cancel(); }
    bool isRunning() const { return _nextTick.isWaiting(); }

private:
    void scheduleTick(Time due);
    void tick(Time due);

    Time _delay;
    int _repeatCount;
    int _ticksLeft = 0;
    std::shared_ptr<const std::function<void()>> _onTick;
    Scheduler::Ticket _nextTick;
};

}  // namespace platform
