#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Audio.h"
#include "platform/mixing/Limiter.h"

namespace platform {

inline constexpr int SAMPLE_RATE = 44100;

/// A decoded sound: left and right in turn, at `SAMPLE_RATE`.
using Samples = std::vector<std::int16_t>;

/// A channel of the mixer. The game's thread steers it while the sound card's thread draws from it.
class Voice : public SoundChannel {
public:
    /// Only the first pass begins at `startMs`.
    Voice(std::shared_ptr<const Samples> samples, double startMs, int repeats,
          const SoundTransform& transform);

    void setTransform(const SoundTransform& transform) override;
    double position() const override;
    void stop() override { _isStopped = true; }

    bool isStopped() const { return _isStopped; }
    /// It has nothing more to add.
    bool isSpent() const { return _isSpent; }

    // For the sound card's thread.
    bool hasBegun() const { return _hasBegun; }
    /// Whether the two stand at the same sample of the same sound.
    bool isInStepWith(const Voice& other) const;
    /// Adds its next frames, gliding to the present volume so that no change and no stop clicks.
    void addTo(std::span<StereoFrame> mix, float masterVolume);

    float weight = 1;  ///< The mixer's own factor on its volume.

private:
    const std::shared_ptr<const Samples> _samples;
    const std::size_t _length;  ///< In frames, like the cursor.
    std::atomic<std::size_t> _cursor;
    std::atomic<StereoFrame> _wantedGain;
    std::atomic<bool> _isStopped = false;
    std::atomic<bool> _isSpent = false;
    int _passesLeft;
    bool _hasBegun = false;
    StereoFrame _gain;
};

}  // namespace platform
