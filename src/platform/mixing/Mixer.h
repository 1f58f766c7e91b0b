#pragma once

#include <mutex>

#include "platform/mixing/Voice.h"

namespace platform {

/// Sums any number of voices into what the sound card plays, and never clips. The sound card's thread mixes
/// a list of its own; voices added and spent ones pass between the threads in short lists under a lock that
/// each thread only tries, leaving the hand-over to its next call when the other has it. So neither ever
/// waits for the other, whether it mixes or decodes.
class Mixer {
public:
    std::shared_ptr<SoundChannel> add(std::shared_ptr<Voice> voice);
    void setMasterVolume(double volume);
    /// Lets go of the voices that are spent, and calls `onComplete` of those that ran to their end.
    void reportEnds();
    /// Frames for which some voice was silent because its samples were not decoded in time, since the start.
    std::uint64_t lateFrames() const { return _lateFrames; }

    /// Fills `output`, left and right in turn. The one call for the sound card's thread; it neither
    /// allocates nor frees, and never waits for a lock.
    void render(std::span<std::int16_t> output);

private:
    using Voices = std::vector<std::shared_ptr<Voice>>;

    /// Gives back the voices that are spent and takes up those added, as far as the lists have room for
    /// them. For the sound card's thread, with the lock held.
    void swapVoices();
    /// Passes on the voices added and takes back the spent ones, and makes that room; for the game's thread.
    void handOver();
    void weighNewVoices();
    void renderBlock(std::span<std::int16_t> output);

    Voices _waiting;  ///< Added, for the next hand-over.
    Voices _ended;    ///< Taken back, for `reportEnds`.
    std::mutex _mutex;
    Voices _added;                ///< For the sound card's thread to take up.
    Voices _spent;                ///< Given back by it.
    Voices _spare;                ///< Room for its list to grow into.
    std::size_t _voiceCount = 0;  ///< The size of that list.
    Voices _voices;               ///< The sound card's thread's own, in the order in which they came.
    std::atomic<float> _masterVolume = 1;
    std::atomic<std::uint64_t> _lateFrames = 0;
    Limiter _limiter;
};

}  // namespace platform
