#pragma once

#include <mutex>

#include "platform/mixing/Voice.h"

namespace platform {

/// Sums any number of voices into what the sound card plays, and never clips.
class Mixer {
public:
    std::shared_ptr<SoundChannel> add(std::shared_ptr<Voice> voice);
    void setMasterVolume(double volume);
    /// Lets go of the voices that are spent, and calls `onComplete` of those that ran to their end.
    void reportEnds();
    /// Frames for which some voice was silent because its samples were not decoded in time, since the start.
    std::uint64_t lateFrames() const { return _lateFrames; }

    /// Fills `output`, left and right in turn. The one call for the sound card's thread; it neither
    /// allocates nor frees.
    void render(std::span<std::int16_t> output);

private:
    void weighNewVoices();
    void renderBlock(std::span<std::int16_t> output);

    std::mutex _mutex;
    std::vector<std::shared_ptr<Voice>> _voices;
    std::atomic<float> _masterVolume = 1;
    std::atomic<std::uint64_t> _lateFrames = 0;
    Limiter _limiter;
};

}  // namespace platform
