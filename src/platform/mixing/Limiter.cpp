#include "platform/mixing/Limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t BLOCK_FRAMES = Limiter::DELAY_FRAMES / 2;
/// The share of the lost gain that one block wins back; most of it returns within 150 ms.
constexpr double RELEASE = 0.02;

}  // namespace

StereoFrame Limiter::process(StereoFrame input) {
    const StereoFrame output = std::exchange(_delayed[_position], input);
    _newerPeak = std::max({_newerPeak, std::abs(input.left), std::abs(input.right)});
    _gain += _gainStep;
    const auto gain = static_cast<float>(_gain);

    _position = (_position + 1) % DELAY_FRAMES;
    if (_position % BLOCK_FRAMES == 0) planNextBlock();
    return {output.left * gain, output.right * gain};
}

// Two blocks wait in the delay. The older leaves next, on a ramp that ends low enough for both; so each block
// starts and ends, and therefore stays, under what its own peak allows.
void Limiter::planNextBlock() {
    const double allowed = CEILING / std::max({_olderPeak, _newerPeak, CEILING});
    const double target = std::min(allowed, _gain + (1 - _gain) * RELEASE);
    _gainStep = (target - _gain) / BLOCK_FRAMES;
    _olderPeak = std::exchange(_newerPeak, 0.0F);
}

}  // namespace platform
