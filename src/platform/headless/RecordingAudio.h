#pragma once

#include <vector>

#include "platform/Audio.h"
#include "platform/Scheduler.h"

namespace platform {

class Platform;

/// What a channel was asked to play, and how it stands now.
class RecordedChannel : public SoundChannel {
public:
    std::string name;  ///< Of the resource, such as "sounds/Click_mc.ogg", or the path of a stream.
    double lengthMs = 0;
    double startMs = 0;
    int repeats = 1;
    SoundTransform transform;

    bool isPlaying() const { return _end.isWaiting(); }

    void setTransform(const SoundTransform& next) override { transform = next; }
    double position() const override;
    void stop() override;

private:
    friend class RecordingAudio;

    const Platform* _clock = nullptr;
    Time _startedAt{};
    double _lastPosition = 0;
    Scheduler::Ticket _end;
};

/// Plays nothing and notes everything. A channel lasts as long on the platform's clock as its file would on
/// a sound card; bytes that are no Ogg Vorbis last no time.
class RecordingAudio : public Audio {
public:
    using Channels = std::vector<std::shared_ptr<RecordedChannel>>;

    explicit RecordingAudio(Platform& clock) : _clock(clock) {}

    std::shared_ptr<Sound> load(const Resource& file) override;
    std::shared_ptr<Sound> stream(const std::string& path) override;
    void setMasterVolume(double volume) override { _masterVolume = volume; }
    double masterVolume() const { return _masterVolume; }

    /// Every channel started since the last `takeNames`, oldest first.
    const Channels& channels() const { return _started; }
    /// The channels that sound now, oldest first, whenever they started.
    Channels playing() const;
    /// Gives the names of `channels` and forgets them.
    std::vector<std::string> takeNames();

private:
    class Track;

    void start(const std::shared_ptr<RecordedChannel>& channel);

    Platform& _clock;
    double _masterVolume = 1;
    Channels _started;
    Channels _sounding;
    /// Tells a sound that outlives the device that it is gone.
    const std::shared_ptr<RecordingAudio> _self{this, [](RecordingAudio*) {}};
};

}  // namespace platform
