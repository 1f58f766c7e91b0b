#pragma once

#include <algorithm>

#include "zelkor/ZelActor.h"

/// Cut toward zero, after a division in reals: 29 of 100 is 28.
constexpr int percentOf(int value, int maximum) {
    return toInt(static_cast<double>(value) / maximum * 100);
}

/// An animation of 100 frames, one for each per cent.
class PercentBar : public ZelActor {
public:
    using ZelActor::ZelActor;

    int shown() const { return _shown; }
    void show(int value, int maximum) {
        _shown = value;
        stopAtFrame(percentOf(value, maximum));
    }
    /// Brings the shown value nearer to the real one by `step` at most.
    void ease(int value, int maximum, int step) {
        show(_shown + std::clamp(value - _shown, -step, step), maximum);
    }

private:
    int _shown = 0;
};
