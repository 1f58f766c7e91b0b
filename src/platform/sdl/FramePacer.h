#pragma once

#include "platform/Scheduler.h"

namespace platform {

/// Keeps frames on a fixed beat. Late frames are made up for, so the game does not drift; the time of a long
/// stall is given up, so the game does not race afterwards.
class FramePacer {
public:
    static constexpr int MAX_FRAMES_AT_ONCE = 5;

    explicit FramePacer(Time start) : _nextDue(start) {}

    /// How many frames to run now.
    int takeDueFrames(Time now, Time period);
    Time nextDue() const { return _nextDue; }

private:
    Time _nextDue;
};

}  // namespace platform
