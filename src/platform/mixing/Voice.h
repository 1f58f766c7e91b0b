#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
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
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void setTransform(const SoundTransform& transform) override;
    double position() const override;
    void stop() override { _isStopped = true; }

    bool isStopped() const { return _isStopped; }
    /// It has nothing more to add.
    bool isSpent() const { return _isSpent; }

    // For the sound card's thread.
    bool hasBegun() const { return _hasBegun; }
    /// How many frames from the cursor on it has at hand, across the ends of passes.
    virtual std::size_t framesReady() const { return std::numeric_limits<std::size_t>::max(); }
    /// Whether the two stand at the same sample of the same sound.
    bool isInStepWith(const Voice& other) const;
    /// Adds its next frames, gliding to the present volume so that no change and no stop clicks. A sound
    /// whose first samples are not there yet begins later, as it would have begun now. One whose samples are
    /// late glides out over those it has, is silent for the rest, and glides back in from the same place
    /// once a block of them is there; gives the frames it was silent for.
    std::size_t addTo(std::span<StereoFrame> mix, float masterVolume);

    float weight = 1;  ///< The mixer's own factor on its volume.

protected:
    /// Most frames that `read` is asked for at once.
    static constexpr std::size_t READ_FRAMES = 512;

    /// `sound` tells copies of one sound apart from other sounds; `length` is in frames.
    Voice(const void* sound, std::size_t length, double startMs, int repeats,
          const SoundTransform& transform);

    /// The frames [cursor, cursor + frames) of a pass, left and right in turn; never more than `READ_FRAMES`
    /// and never past the end or `framesReady`. Called in the order in which they play.
    virtual std::span<const std::int16_t> read(std::size_t cursor, std::size_t frames);
    /// The frame of the pass that plays next.
    std::size_t cursor() const { return _cursor; }

private:
    /// Frames from the cursor to the end of the last pass, or `most` if that is fewer.
    std::size_t framesLeft(std::size_t most) const;

    std::shared_ptr<const Samples> _samples;  ///< Empty for a sound that is decoded as it plays.
    const void* const _sound;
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
