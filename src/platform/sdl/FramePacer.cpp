/*
 * Works out how many frames have come due: 25 ms past `_nextDue` with a 10 ms period gives 3.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace platform {

int FramePacer::takeDueFrames(Time now, Time period) {
    if (now < _nextDue) return 0;
    const Time::rep due = (now - _nextDue) / period + 1;
    // Advances by the uncapped count, so frames beyond the cap are dropped, not owed.
    _nextDue += due * period;
    return static_cast<int>(std::min<Time::rep>(due, MAX_FRAMES_AT_ONCE));
}

}  // namespace platform
