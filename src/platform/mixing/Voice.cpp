#include "platform/mixing/Voice.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace platform {
namespace {

constexpr double FRAMES_PER_MS = SAMPLE_RATE / 1000.0;
constexpr float FULL_SCALE = 32768;
constexpr double MAX_VOLUME = 100;

/// Not-a-number counts as 0.
double upTo(double limit, double value) {
    return value > 0 ? std::min(value, limit) : 0;
}

}  // namespace

Voice::Voice(std::shared_ptr<const Samples> samples, double startMs, int repeats,
             const SoundTransform& transform)
    : _samples(std::move(samples)),
      _length(_samples->size() / 2),
      _cursor(toInt(upTo(static_cast<double>(_length), startMs * FRAMES_PER_MS))),
      _passesLeft(_length > 0 ? repeats : 1) {
    Voice::setTransform(transform);
}

void Voice::setTransform(const SoundTransform& transform) {
    const double volume = upTo(MAX_VOLUME, transform.volume);
    _wantedGain = {static_cast<float>(volume * (1 - upTo(1, transform.pan))),
                   static_cast<float>(volume * (1 - upTo(1, -transform.pan)))};
}

double Voice::position() const {
    return static_cast<double>(_cursor) / FRAMES_PER_MS;
}

bool Voice::isInStepWith(const Voice& other) const {
    return _samples == other._samples && _cursor == other._cursor;
}

void Voice::addTo(std::span<StereoFrame> mix, float masterVolume) {
    if (_isSpent) return;
    const bool isStopping = _isStopped;
    const float scale = isStopping ? 0 : masterVolume * weight / FULL_SCALE;
    const StereoFrame wanted = _wantedGain;
    const StereoFrame target{wanted.left * scale, wanted.right * scale};

    StereoFrame gain = _hasBegun ? _gain : target;
    const auto frames = static_cast<float>(mix.size());
    const StereoFrame step{(target.left - gain.left) / frames, (target.right - gain.right) / frames};
    const Samples& samples = *_samples;
    std::size_t cursor = _cursor;
    for (StereoFrame& frame : mix) {
        if (cursor == _length) {
            if (_passesLeft <= 1) break;
            --_passesLeft;
            cursor = 0;
        }
        frame.left += samples[2 * cursor] * (gain.left += step.left);
        frame.right += samples[2 * cursor + 1] * (gain.right += step.right);
        ++cursor;
    }

    _gain = target;
    _hasBegun = true;
    if (!isStopping) _cursor = cursor;
    _isSpent = isStopping || (cursor == _length && _passesLeft <= 1);
}

}  // namespace platform
