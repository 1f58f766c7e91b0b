/*
 * Adds one playing sound to a stereo mix, block by block. Construction turns the start time into a
 * frame cursor and the transform into a left and right gain. From then on `setTransform` and
 * `stop` only store atomics, which `addTo` picks up at its next block without a lock. `addTo` asks
 * `framesLeft` how much is due, fetches it through `read`, starts further passes and moves the
 * gain in small steps from where the last block left it.
 */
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
    : Voice(samples.get(), samples->size() / 2, startMs, repeats, transform) {
    _samples = std::move(samples);
}

// A start of 500 ms puts the cursor at frame 22050, and one beyond the end puts it at the end. An
// empty sound gets a single pass whatever `repeats` says, since with more it would never count as
// spent.
Voice::Voice(const void* sound, std::size_t length, double startMs, int repeats,
             const SoundTransform& transform)
    : _sound(sound),
      _length(length),
      _cursor(toInt(upTo(static_cast<double>(_length), startMs * FRAMES_PER_MS))),
      _passesLeft(_length > 0 ? repeats : 1) {
    Voice::setTransform(transform);
}

std::span<const std::int16_t> Voice::read(std::size_t cursor, std::size_t frames) {
    return std::span(*_samples).subspan(2 * cursor, 2 * frames);
}

void Voice::setTransform(const SoundTransform& transform) {
    const double volume = upTo(MAX_VOLUME, transform.volume);
    // Pan only lowers the far side: volume 100 with pan 0.5 gives 50 left and 100 right.
    _wantedGain = {static_cast<float>(volume * (1 - upTo(1, transform.pan))),
                   static_cast<float>(volume * (1 - upTo(1, -transform.pan)))};
}

double Voice::position() const {
    return static_cast<double>(_cursor) / FRAMES_PER_MS;
}

bool Voice::isInStepWith(const Voice& other) const {
    return _sound == other._sound && _cursor == other._cursor;
}

std::size_t Voice::framesLeft(std::size_t most) const {
    const std::size_t inThisPass = _length - _cursor;
    const auto morePasses = static_cast<std::size_t>(std::max(_passesLeft - 1, 0));
    // Answers before the product below can overflow on a huge repeat count. With 1000 frames a
    // pass and 1024 asked for, two more passes are enough.
    if (_length > 0 && morePasses > most / _length) return most;
    return std::min(most, inThisPass + morePasses * _length);
}

std::size_t Voice::addTo(std::span<StereoFrame> mix, float masterVolume) {
    if (_isSpent) return 0;
    const std::size_t due = framesLeft(mix.size());
    std::size_t ready = std::min(due, framesReady());
    const bool isLate = ready < due;
    // Read once, as the other thread may stop the voice halfway through this call.
    const bool isStopping = _isStopped;
    if (isLate && !_hasBegun && !isStopping) return 0;
    const float scale = isStopping || isLate ? 0 : masterVolume * weight / FULL_SCALE;
    const StereoFrame wanted = _wantedGain;
    const StereoFrame target{wanted.left * scale, wanted.right * scale};

    // The first block starts at full gain, so the attack of a sound is not faded.
    StereoFrame gain = _hasBegun ? _gain : target;
    // Late and silent already, it waits where it stands, so that it loses no place.
    if (isLate && gain.left == 0 && gain.right == 0) ready = 0;
    // A late voice must reach silence within the frames it has, say 300 of 1024; the minimum of 1
    // avoids a division by zero.
    const auto frames = static_cast<float>(isLate ? std::max<std::size_t>(ready, 1) : mix.size());
    const StereoFrame step{(target.left - gain.left) / frames, (target.right - gain.right) / frames};
    std::size_t cursor = _cursor;
    for (auto rest = mix.first(ready); !rest.empty();) {
        // Wraps only when more frames are wanted, so after the last pass the cursor rests at the
        // end, where the check for a spent voice expects it.
        if (cursor == _length) {
            --_passesLeft;
            cursor = 0;
        }
        const std::size_t count = std::min({rest.size(), _length - cursor, READ_FRAMES});
        const auto samples = read(cursor, count);
        for (std::size_t i = 0; i < count; ++i) {
            rest[i].left += samples[2 * i] * (gain.left += step.left);
            rest[i].right += samples[2 * i + 1] * (gain.right += step.right);
        }
        cursor += count;
        rest = rest.subspan(count);
    }

    // Set to the exact target, so rounding in the steps does not build up.
    _gain = target;
    _hasBegun = true;
    // A stopped voice keeps the position at which its fade began.
    if (!isStopping) _cursor = cursor;
    _isSpent = isStopping || (cursor == _length && _passesLeft <= 1);
    return due - ready;
}

}  // namespace platform
