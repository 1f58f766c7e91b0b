#pragma once

#include <future>
#include <map>

#include "platform/Audio.h"
#include "platform/mixing/Mixer.h"
#include "platform/mixing/StreamedVoice.h"

namespace platform {

/// The whole sound as the device plays it, left and right in turn; empty when it cannot be read. Needs an
/// `SdlAudio`.
Samples decodeWhole(const Resource& file);

/// The sound card. Without one it says so once, and its channels run their course in silence.
class SdlAudio : public Audio {
public:
    SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    /// Decodes the whole file, which takes about 2 ms for each second of sound.
    void prefetch(const std::vector<Resource>& files) override;
    std::shared_ptr<Sound> load(const Resource& file) override;
    /// Decodes as it plays when the file has the device's rate and two channels, else decodes it whole.
    std::shared_ptr<Sound> loadStreamed(const Resource& file) override;
    std::shared_ptr<Sound> stream(const std::string& path) override;
    void setMasterVolume(double volume) override { _mixer->setMasterVolume(volume); }

    /// Call it between frames.
    void reportEnds() { _mixer->reportEnds(); }

private:
    using Decoded = std::map<std::string_view, Samples>;

    /// Waits for the decoding under way, if any; SDL_mixer takes one at a time.
    void finishPrefetch();

    std::future<Decoded> _prefetch;
    Decoded _prefetched;  ///< By name, each until it is loaded.
    const std::shared_ptr<Mixer> _mixer = std::make_shared<Mixer>();
    const std::shared_ptr<StreamWorker> _worker = std::make_shared<StreamWorker>();
};

}  // namespace platform
