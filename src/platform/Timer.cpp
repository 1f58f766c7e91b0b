#include "platform/Timer.h"

#include <algorithm>

#include "platform/Platform.h"

namespace platform {

Timer::Timer(int delayMs, int repeatCount, std::function<void()> onTick)
    : _delay(std::chrono::milliseconds(std::max(delayMs, 1))),
      _repeatCount(repeatCount),
      _onTick(std::make_shared<std::function<void()>>(std::move(onTick))) {}

void Timer::start() {
    if (isRunning()) return;
    _ticksLeft = _repeatCount;
    scheduleTick(Platform::current().now() + _delay);
}

void Timer::scheduleTick(Time due) {
    _nextTick = Platform::current().scheduler().at(due, [this, due] { tick(due); });
}

void Timer::tick(Time due) {
    // A late tick does not delay the next, and ticks that a stall has swallowed are not made up for.
    if (_repeatCount == FOREVER || --_ticksLeft > 0) {
        scheduleTick(std::max(due + _delay, Platform::current().now()));
    }
    const auto onTick = _onTick;  // The call may free the timer.
    (*onTick)();
}

}  // namespace platform
