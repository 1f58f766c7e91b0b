#include <gmock/gmock.h>

#include <cstdlib>
#include <limits>

#include "lib/gameAssets.h"
#include "platform/mixing/StreamedVoice.h"
#include "platform/sdl/SdlAudio.h"

namespace platform {
namespace {

constexpr int ENDLESS = std::numeric_limits<int>::max();
constexpr std::size_t DEVICE_FRAMES = 1024;

Resource asset(std::string_view name) {
    return {name, gameAssets().at(name)};
}

/// The music as the game plays it: a track looping from 0.3 s before its end, and after half a second a
/// cross-fade in steps of 10 ms to a second track.
class Playback {
public:
    using MakeVoice =
        std::function<std::shared_ptr<Voice>(int track, double startMs, int repeats, double volume)>;

    Samples play(const MakeVoice& makeVoice, double firstLengthMs) {
        const auto outgoing = mixer.add(makeVoice(0, firstLengthMs - 300, 3, 0.9));
        listen(SAMPLE_RATE / 2);
        const auto incoming = mixer.add(makeVoice(1, 0, ENDLESS, 0));
        double offVolume = 0.9;
        double curVolume = 0;
        for (int tick = 1; tick <= 67; ++tick) {
            offVolume = std::max(offVolume - 0.02, 0.0);
            outgoing->setTransform({.volume = offVolume});
            if (offVolume < 0.45) incoming->setTransform({.volume = curVolume += 0.02});
            listen(SAMPLE_RATE / 100);
        }
        outgoing->stop();
        listen(2 * SAMPLE_RATE);
        return output;
    }

private:
    void listen(std::size_t frames) {
        for (std::size_t done = 0; done < frames; done += DEVICE_FRAMES) {
            Samples block(2 * std::min(DEVICE_FRAMES, frames - done));
            mixer.render(block);
            output.insert(output.end(), block.begin(), block.end());
        }
    }

    Mixer mixer;
    Samples output;
};

TEST(StreamedVoice, GivesTheDecodedSamplesAcrossTheLoopAndACrossFade) {
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
    const SdlAudio audio;
    const std::array tracks{asset("music/MenuTheme_mc.ogg"), asset("music/GameTheme_mc.ogg")};
    const std::array decoded{std::make_shared<const Samples>(decodeWhole(tracks[0])),
                             std::make_shared<const Samples>(decodeWhole(tracks[1]))};
    ASSERT_TRUE(isStreamable(tracks[0].bytes));
    const double firstLengthMs = static_cast<double>(decoded[0]->size() / 2) * 1000 / SAMPLE_RATE;

    const Samples expected = Playback().play(
        [&](int track, double startMs, int repeats, double volume) {
            return std::make_shared<Voice>(decoded[track], startMs, repeats,
                                           SoundTransform{.volume = volume});
        },
        firstLengthMs);

    StreamWorker worker;
    const Samples streamed = Playback().play(
        [&](int track, double startMs, int repeats, double volume) {
            const auto voice = std::make_shared<StreamedVoice>(tracks[track].bytes, startMs, repeats,
                                                               SoundTransform{.volume = volume});
            if (track == 0) voice->fill();
            worker.keepFilled(voice);
            return voice;
        },
        firstLengthMs);

    ASSERT_EQ(streamed.size(), expected.size());
    const auto [mismatch, _] = std::ranges::mismatch(streamed, expected);
    EXPECT_EQ(mismatch - streamed.begin(), std::ssize(streamed)) << "the first sample that differs";
}

TEST(StreamedVoice, OnlyStereoAtTheDevicesRateIsStreamed) {
    EXPECT_FALSE(isStreamable(gameAssets().at("sounds/Click_mc.ogg").substr(0, 100)));
    EXPECT_FALSE(isStreamable("no sound"));
}

}  // namespace
}  // namespace platform
