#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Resources.h"

namespace platform {

struct SoundTransform {
    double volume = 1;  ///< 0 or less is silence.
    double pan = 0;     ///< From −1, left, to 1, right.
};

/// One playing of a sound. It plays on when nobody holds it.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    /// Runs between frames once the last repeat has ended; never after `stop`.
    std::function<void()> onComplete;

    virtual void setTransform(const SoundTransform& transform) = 0;
    /// Milliseconds into the sound.
    virtual double position() const = 0;
    virtual void stop() = 0;
};

class Sound {
public:
    virtual ~Sound() = default;

    /// Starts a new channel, which is never null; `repeats` of 1 or less plays it once.
    virtual std::shared_ptr<SoundChannel> play(double startMs, int repeats,
                                               const SoundTransform& transform) = 0;
};

/// The sound card. Its sounds and channels may outlive it, and are then silent.
class Audio {
public:
    virtual ~Audio() = default;

    /// A hint that these will be loaded soon: a device may decode them meanwhile, on another core.
    virtual void prefetch(const std::vector<Resource>& /*files*/) {}
    /// An Ogg Vorbis file that is compiled into the program.
    virtual std::shared_ptr<Sound> load(const Resource& file) = 0;
    /// Like `load`, for a long sound such as music: a device may decode it while it plays, which holds a
    /// small part of the memory. The file's bytes must outlive the sound.
    virtual std::shared_ptr<Sound> loadStreamed(const Resource& file) { return load(file); }
    /// A file on disk; one that cannot be read plays nothing.
    virtual std::shared_ptr<Sound> stream(const std::string& path) = 0;
    /// Scales everything that plays, from 0 to 1.
    virtual void setMasterVolume(double volume) = 0;
};

}  // namespace platform
