#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <thread>

#include "lib/gameAssets.h"
#include "platform/mixing/StreamedVoice.h"
#include "platform/sdl/SdlAudio.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr int ENDLESS = std::numeric_limits<int>::max();
constexpr std::size_t DEVICE_FRAMES = 1024;
constexpr std::size_t DELAY = Limiter::DELAY_FRAMES;

Resource asset(std::string_view name) {
    return {name, gameAssets().at(name)};
}

/// Waits, as a sound card that plays in real time would, until the worker has so many frames ready, the next
/// block unless told otherwise. False when it has not in five seconds.
bool waitForWorker(const Voice& voice, std::size_t frames = DEVICE_FRAMES) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!voice.isSpent() && voice.framesReady() < frames && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(100us);
    return voice.framesReady() >= frames;
}

int steepestStep(std::span<const std::int16_t> samples) {
    int steepest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 2]));
    return steepest;
}

/// Of the samples, 64 bits that change with any of them.
std::uint64_t digest(std::span<const std::int16_t> samples) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const auto sample : samples) {
        const auto bits = static_cast<std::uint16_t>(sample);
        hash = (hash ^ (bits & 0xFF)) * 0x100000001b3;
        hash = (hash ^ (bits >> 8)) * 0x100000001b3;
    }
    return hash;
}

/// The two tracks, and each decoded whole beforehand.
class Streaming : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
        const SdlAudio audio;
        for (std::size_t i = 0; i < TRACKS.size(); ++i)
            decoded[i] = std::make_shared<const Samples>(decodeWhole(asset(TRACKS[i])));
    }

    static constexpr std::array TRACKS{"music/MenuTheme_mc.ogg", "music/GameTheme_mc.ogg"};
    static inline std::array<std::shared_ptr<const Samples>, 2> decoded;
    const std::array<Resource, 2> tracks{asset(TRACKS[0]), asset(TRACKS[1])};
};

/// The music as the game plays it: a track looping from 0.3 s before its end, and after half a second a
/// cross-fade in steps of 10 ms to a second track.
class Playback {
public:
    using MakeVoice =
        std::function<std::shared_ptr<Voice>(int track, double startMs, int repeats, double volume)>;

    Samples play(const MakeVoice& makeVoice, double firstLengthMs) {
        const auto outgoing = add(makeVoice(0, firstLengthMs - 300, 3, 0.9));
        listen(SAMPLE_RATE / 2);
        const auto incoming = add(makeVoice(1, 0, ENDLESS, 0));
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

    Mixer mixer;

private:
    std::shared_ptr<SoundChannel> add(const std::shared_ptr<Voice>& voice) {
        _voices.push_back(voice);
        return mixer.add(voice);
    }

    void listen(std::size_t frames) {
        for (std::size_t done = 0; done < frames; done += DEVICE_FRAMES) {
            for (const auto& voice : _voices) waitForWorker(*voice);
            Samples block(2 * std::min(DEVICE_FRAMES, frames - done));
            mixer.render(block);
            output.insert(output.end(), block.begin(), block.end());
        }
    }

    std::vector<std::shared_ptr<Voice>> _voices;
    Samples output;
};

TEST_F(Streaming, GivesTheDecodedSamplesAcrossTheLoopAndACrossFade) {
    ASSERT_TRUE(isStreamable(tracks[0].bytes));
    const double firstLengthMs = static_cast<double>(decoded[0]->size() / 2) * 1000 / SAMPLE_RATE;

    const Samples expected = Playback().play(
        [&](int track, double startMs, int repeats, double volume) {
            return std::make_shared<Voice>(decoded[track], startMs, repeats,
                                           SoundTransform{.volume = volume});
        },
        firstLengthMs);
    EXPECT_EQ(digest(expected), 0x5d41dd269ee762faU) << "the music sounds otherwise than it did";

    StreamWorker worker;
    Playback playback;
    const Samples streamed = playback.play(
        [&](int track, double startMs, int repeats, double volume) {
            const auto voice = std::make_shared<StreamedVoice>(tracks[track].bytes, startMs, repeats,
                                                               SoundTransform{.volume = volume});
            worker.keepFilled(voice);
            return voice;
        },
        firstLengthMs);

    ASSERT_EQ(streamed.size(), expected.size());
    const auto [mismatch, _] = std::ranges::mismatch(streamed, expected);
    EXPECT_EQ(mismatch - streamed.begin(), std::ssize(streamed)) << "the first sample that differs";
    EXPECT_EQ(playback.mixer.lateFrames(), 0U);
}

// Before its first samples are there the track has not begun, and it begins as it would have. When the ring
// runs dry in the middle of a block, it glides out over what it has, and is silent and counted until the
// worker is back. Less than a block then ready leaves it silent rather than play a part of one, and when the
// worker has caught up it glides in again from the sample where it stopped.
TEST_F(Streaming, ALateWorkerCostsSilenceThatIsCountedButNoClickAndNoPlace) {
    constexpr std::size_t BLOCK = 1000;
    constexpr SoundTransform HALF{.volume = 0.5};
    Mixer mixer;
    Mixer wholeMixer;
    Samples heard;
    Samples whole;
    const auto listen = [&](std::size_t blocks) {
        for (std::size_t i = 0; i < blocks; ++i) {
            Samples block(2 * BLOCK);
            mixer.render(block);
            heard.insert(heard.end(), block.begin(), block.end());
            wholeMixer.render(block);
            whole.insert(whole.end(), block.begin(), block.end());
        }
    };
    const auto voice = std::make_shared<StreamedVoice>(tracks[0].bytes, 0, ENDLESS, HALF);
    mixer.add(voice);
    listen(1);
    EXPECT_EQ(mixer.lateFrames(), 0U);
    wholeMixer.add(std::make_shared<Voice>(decoded[0], 0, ENDLESS, HALF));
    voice->fill();
    const std::size_t ahead = voice->framesReady();
    ASSERT_GT(ahead % BLOCK, 0U);

    const std::size_t runsDry = BLOCK + ahead;             // the frame at which the ring is empty
    const std::size_t dryBlock = runsDry / BLOCK * BLOCK;  // where the block that it runs dry in begins
    const std::size_t comesBack = dryBlock + 5 * BLOCK;
    const std::size_t gap = comesBack - runsDry;
    listen(dryBlock / BLOCK + 3);
    voice->fill(300);
    listen(1);
    EXPECT_EQ(mixer.lateFrames(), gap);
    EXPECT_DOUBLE_EQ(voice->position(), static_cast<double>(ahead) * 1000 / SAMPLE_RATE);
    voice->fill();
    listen(8);
    EXPECT_EQ(mixer.lateFrames(), gap);

    const auto frames = [](std::span<const std::int16_t> samples, std::size_t from, std::size_t to) {
        return std::vector(samples.begin() + 2 * (DELAY + from), samples.begin() + 2 * (DELAY + to));
    };
    const std::size_t end = heard.size() / 2 - DELAY;
    EXPECT_EQ(frames(heard, 0, dryBlock), frames(whole, 0, dryBlock));
    EXPECT_THAT(frames(heard, runsDry - 1, comesBack + 1),
                testing::Each(testing::AllOf(testing::Gt(-2), testing::Lt(2))));
    EXPECT_EQ(frames(heard, comesBack + BLOCK, end), frames(whole, comesBack + BLOCK - gap, end - gap));
    EXPECT_LE(steepestStep(heard), steepestStep(whole));
}

TEST_F(Streaming, TheWorkerSleepsWhileNothingPlays) {
    StreamWorker worker;
    std::this_thread::sleep_for(250ms);
    EXPECT_EQ(worker.wakeUps(), 0);

    Mixer mixer;
    const auto voice = std::make_shared<StreamedVoice>(tracks[0].bytes, 0, ENDLESS, SoundTransform{});
    worker.keepFilled(voice);
    mixer.add(voice);
    Samples block(2 * DEVICE_FRAMES);
    for (std::size_t done = 0; done < SAMPLE_RATE; done += DEVICE_FRAMES) {
        waitForWorker(*voice);
        mixer.render(block);
    }
    // Once for the start, and once each time that half the ring is free.
    EXPECT_LE(worker.wakeUps(), 4);
    EXPECT_EQ(mixer.lateFrames(), 0U);

    voice->stop();
    mixer.render(block);
    std::this_thread::sleep_for(100ms);  // for a refill that is under way to end
    const int woken = worker.wakeUps();
    std::this_thread::sleep_for(250ms);
    EXPECT_EQ(worker.wakeUps(), woken) << "while a stopped track is still held";
}

// The worker is woken when half the ring is free and fills it again, so that more than a third of a second
// always stands ready, and it refills about thrice a second of music. The sound card here lets each refill
// end before it takes the next block.
TEST_F(Streaming, TheWorkerStaysAThirdOfASecondAheadAndRefillsAboutThriceASecond) {
    constexpr std::ptrdiff_t THIRD_OF_A_SECOND = SAMPLE_RATE / 3;
    constexpr std::ptrdiff_t HALF_THE_RING = StreamedVoice::RING_FRAMES / 2;
    StreamWorker worker;
    Mixer mixer;
    const auto voice = std::make_shared<StreamedVoice>(tracks[0].bytes, 0, ENDLESS, SoundTransform{});
    worker.keepFilled(voice);
    mixer.add(voice);
    ASSERT_TRUE(waitForWorker(*voice, StreamedVoice::RING_FRAMES)) << "the first fill";

    std::vector<std::size_t> wakes;  // the frames played when the worker had woken again
    int woken = worker.wakeUps();
    Samples block(2 * DEVICE_FRAMES);
    for (std::size_t played = DEVICE_FRAMES; played <= 4 * SAMPLE_RATE; played += DEVICE_FRAMES) {
        // Below 0 when not even this block stands ready.
        const std::ptrdiff_t left =
            static_cast<std::ptrdiff_t>(voice->framesReady()) - static_cast<std::ptrdiff_t>(DEVICE_FRAMES);
        mixer.render(block);
        EXPECT_GT(left, THIRD_OF_A_SECOND) << "after " << played << " frames";
        if (left < HALF_THE_RING) {
            ASSERT_TRUE(waitForWorker(*voice, StreamedVoice::RING_FRAMES)) << "after " << played << " frames";
        }
        // The mixer reads a block in parts. Where the worker has begun to refill between them, the later part
        // crosses half the ring again and has the worker pass once more at once: that is the same refill.
        if (worker.wakeUps() != woken) {
            woken = worker.wakeUps();
            if (wakes.empty() || played - wakes.back() > DEVICE_FRAMES) wakes.push_back(played);
        }
    }
    ASSERT_GE(wakes.size(), 2U);
    const double framesPerWake = static_cast<double>(wakes.back() - wakes.front()) / (wakes.size() - 1);
    EXPECT_NEAR(framesPerWake / SAMPLE_RATE, 0.38, 0.02) << "seconds of music between refills";
    EXPECT_EQ(mixer.lateFrames(), 0U);
}

TEST_F(Streaming, OnlyStereoAtTheDevicesRateIsStreamed) {
    EXPECT_FALSE(isStreamable(gameAssets().at("sounds/Click_mc.ogg").substr(0, 100)));
    EXPECT_FALSE(isStreamable("no sound"));
}

}  // namespace
}  // namespace platform
