/*
 * Feeds short waves to the mixer and compares what comes out, sample by sample. Voices are added
 * from the game's thread while render() may run on the sound card's; a finished voice is only
 * noted there, and its handler runs in the next reportEnds(), on the thread that calls it. The
 * output passes a limiter that holds it back by a fixed number of frames, so expectations skip
 * that many or listen for longer. The last test does the same through SDL without a device.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <numbers>
#include <thread>

#include "platform/Tone.h"
#include "platform/mixing/Mixer.h"
#include "platform/sdl/Sdl.h"
#include "platform/sdl/SdlAudio.h"

namespace platform {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr std::size_t DELAY = Limiter::DELAY_FRAMES;

// A frame is a left and a right sample, hence twice as many samples as frames.
Samples steady(std::size_t frames, std::int16_t level) {
    return Samples(2 * frames, level);
}

// The inner function only picks the sample farthest from zero, which may be negative, so the
// result needs abs() as well. The wave must not be empty.
int peakOf(std::span<const int> wave) {
    return std::abs(std::ranges::max(wave, {}, [](int sample) { return std::abs(sample); }));
}

// A click is a jump between neighbouring samples, so a small result means that the volume glided.
int steepestStep(std::span<const int> wave) {
    int steepest = 0;
    for (std::size_t i = 1; i < wave.size(); ++i)
        steepest = std::max(steepest, std::abs(wave[i] - wave[i - 1]));
    return steepest;
}

class MixerTest : public testing::Test {
protected:
    std::shared_ptr<SoundChannel> play(Samples samples, SoundTransform transform = {}, int repeats = 1,
                                       double startMs = 0) {
        return mixer.add(std::make_shared<Voice>(std::make_shared<Samples>(std::move(samples)), startMs,
                                                 repeats, transform));
    }

    // Adds to what was heard before, so positions in left and right count from the start of the
    // test.
    void listen(std::size_t frames) {
        Samples output(2 * frames);
        mixer.render(output);
        for (std::size_t i = 0; i < frames; ++i) {
            left.push_back(output[2 * i]);
            right.push_back(output[2 * i + 1]);
        }
    }

    Mixer mixer;
    std::vector<int> left;
    std::vector<int> right;
};

TEST_F(MixerTest, LoopsWithoutAGapFromItsOffsetAndThenEndsOnce) {
    int ends = 0;
    // Three frames, of which only the left side sounds. The offset of one and a half frames is cut
    // to 1, and applies to the first pass only: 20 30, then 10 20 30 twice.
    play({10, 0, 20, 0, 30, 0}, {}, 3, 1.5 * 1000 / SAMPLE_RATE)->onComplete = [&] { ++ends; };
    listen(4);
    mixer.reportEnds();
    EXPECT_EQ(ends, 0);

    listen(DELAY + 5);
    EXPECT_THAT(std::vector(left.begin() + DELAY, left.end()),
                ElementsAre(20, 30, 10, 20, 30, 10, 20, 30, 0));
    // The voice has run out by now, but nobody is told before reportEnds().
    EXPECT_EQ(ends, 0);
    mixer.reportEnds();
    mixer.reportEnds();
    EXPECT_EQ(ends, 1);
}

TEST_F(MixerTest, VolumePanAndMasterVolumeScaleEachSide) {
    const struct {
        SoundTransform transform;
        double master;
        int left;
        int right;
    } cases[] = {
        {{1, 0}, 1, 8000, 8000},    {{0.5, 0}, 0.5, 2000, 2000}, {{1, -1}, 1, 8000, 0},
        {{1, 0.25}, 1, 6000, 8000}, {{1, 9}, 1, 0, 8000},        {{-0.02, 0}, 1, 0, 0},
        {{NAN, NAN}, 1, 0, 0},      {{1, 0}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        mixer.setMasterVolume(c.master);
        play(steady(1000, 8000), c.transform);
        // As long as the sound itself, so each case has used up its voice before the next one
        // starts. The last frame heard is still within the sound, thanks to the delay.
        listen(1000);
        EXPECT_EQ(std::pair(left.back(), right.back()), std::pair(c.left, c.right));
    }
}

TEST_F(MixerTest, AChangeOfVolumeAndAStopGlideAndAStopTellsOfNoEnd) {
    // The wave is level and loops without a seam, so a step in the output can only come from a
    // change of volume.
    const auto channel = play(steady(100, 20000), {.volume = 0}, std::numeric_limits<int>::max());
    channel->onComplete = [] { ADD_FAILURE(); };
    listen(1024);
    channel->setTransform({});
    listen(1024);
    channel->stop();
    listen(1024);
    mixer.reportEnds();

    EXPECT_EQ(peakOf(left), 20000);
    // At less than 50 a frame, the way between 0 and 20000 takes more than 400 frames.
    EXPECT_LT(steepestStep(left), 50);
    EXPECT_EQ(left.back(), 0);
    // The mixer has let go of the stopped voice, and the test is its last owner.
    EXPECT_EQ(channel.use_count(), 1);
}

TEST_F(MixerTest, EmptySoundsAndOffsetsPastTheEndEndAtOnce) {
    int ends = 0;
    // With no frames to play, a loop over the passes would never get ahead; the end has to come
    // whatever the count.
    play({}, {}, 1000)->onComplete = [&] { ++ends; };
    play(steady(10, 500), {}, 1, 1e12)->onComplete = [&] { ++ends; };
    listen(DELAY + 20);
    mixer.reportEnds();
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(left, Each(0));
}

TEST_F(MixerTest, AHeavyFightIsTurnedDownSmoothlyAndTheMusicComesBack) {
    Samples boom;
    // Ten full waves of 441 frames, which start and end near zero, so that the sound has no click
    // of its own.
    for (int i = 0; i < 4410; ++i) {
        boom.insert(boom.end(), 2,
                    static_cast<std::int16_t>(30000 * std::sin(i * 2 * std::numbers::pi / 441)));
    }
    int ends = 0;
    play(steady(100, 8000), {}, std::numeric_limits<int>::max());
    listen(1000);
    for (int i = 0; i < 200; ++i) play(boom)->onComplete = [&] { ++ends; };
    // Two seconds cover the tenth of a second or so of the booms at common rates and leave the
    // limiter time to let the music rise again.
    listen(2 * SAMPLE_RATE);
    mixer.reportEnds();

    EXPECT_EQ(ends, 200);
    EXPECT_NEAR(peakOf(left), Limiter::CEILING * 32768, 100);
    // A wave that is cut off stays at its peak; one that is turned down only touches it.
    EXPECT_LT(std::ranges::count_if(left, [](int sample) { return std::abs(sample) > 30000; }), 1000);
    EXPECT_NEAR(left.back(), 8000, 2);
}

TEST_F(MixerTest, CopiesOfASoundThatStartTogetherAddUpAsACrowdDoes) {
    const auto coin = std::make_shared<Samples>(steady(1000, 1000));
    // The voices share one Samples object. They add up to 1000 * sqrt(36) = 6000, where a plain
    // sum would be 36000 and no longer fit 16 bits.
    for (int i = 0; i < 36; ++i) mixer.add(std::make_shared<Voice>(coin, 0, 1, SoundTransform{}));
    listen(1000);
    EXPECT_EQ(left.back(), 6000);
}

/// A voice whose samples take as long to come as the test wants, as a decoder that is slow would.
class SlowVoice : public Voice {
public:
    SlowVoice() : Voice(std::make_shared<Samples>(steady(2048, 1000)), 0, 1, {}) {}

    std::atomic<bool> isReading = false;
    std::atomic<bool> mayGoOn = false;

protected:
    // Called from within render(), so the mix stands still in here until the test lets it go on.
    // Once mayGoOn is true, later reads pass straight through.
    std::span<const std::int16_t> read(std::size_t cursor, std::size_t frames) override {
        isReading = true;
        isReading.notify_all();
        mayGoOn.wait(false);
        return Voice::read(cursor, frames);
    }
};

TEST_F(MixerTest, TheGamesThreadNeverWaitsForTheMix) {
    const auto slow = std::make_shared<SlowVoice>();
    mixer.add(slow);
    std::thread card([&] { listen(1024); });
    // Only from here on is it certain that a mix is under way.
    slow->isReading.wait(false);

    auto changes = std::async(std::launch::async, [&] {
        const auto channel = mixer.add(
            std::make_shared<Voice>(std::make_shared<Samples>(steady(4096, 3000)), 0, 1, SoundTransform{}));
        channel->setTransform({.volume = 0.5});
        slow->stop();
        mixer.reportEnds();
    });
    // The limit turns a deadlock into a failure: if the calls do wait for the mix, it is released
    // below and the test still ends.
    const bool isDoneWhileMixing = changes.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    slow->mayGoOn = true;
    slow->mayGoOn.notify_all();
    card.join();
    changes.wait();
    EXPECT_TRUE(isDoneWhileMixing);

    // The card's thread has been joined, so this one may now add to left and right, which nothing
    // guards.
    listen(1024);
    // The new voice gives 3000 * 0.5 = 1500; the slow one would add to that if it were still
    // there.
    EXPECT_EQ(left.back(), 1500) << "the voice added meanwhile plays, and the stopped one is gone";
}

TEST_F(MixerTest, EverySoundThatRunsToItsEndIsReportedOnceWhileTheCardMixesMeanwhile) {
    std::atomic<bool> isEnding = false;
    std::thread card([&] {
        Samples block(2 * 256);
        while (!isEnding) mixer.render(block);
    });
    const auto blip = std::make_shared<Samples>(steady(300, 100));
    int ends = 0;
    for (int i = 0; i < 500; ++i) {
        const auto channel = mixer.add(std::make_shared<Voice>(blip, 0, 1, SoundTransform{}));
        channel->onComplete = [&] { ++ends; };
        if (i % 7 == 0) channel->setTransform({.volume = 0.5});
        // The card may have played the voice to its end already. No handler runs before
        // reportEnds() below, so the stop still comes in time and exactly 100 of the 500 stay
        // silent.
        if (i % 5 == 0) channel->stop();
        mixer.reportEnds();
    }
    // Gives the card about two seconds to play what is left, but goes on as soon as all are in.
    for (int waited = 0; ends < 400 && waited < 2000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        mixer.reportEnds();
    }
    isEnding = true;
    card.join();
    // Once more after the card has stopped, so that an end reported twice would show in the count.
    mixer.reportEnds();
    EXPECT_EQ(ends, 400);
}

TEST(SdlAudio, WithoutADeviceSaysSoOnceAndSoundsStillEndOnTheGamesThread) {
    // The override priority also beats a driver that is set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none such", SDL_HINT_OVERRIDE);
    testing::internal::CaptureStderr();
    auto audio = std::make_unique<SdlAudio>();
    const auto sound = audio->load(tone());
    const auto channel = sound->play(400, 1, {});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "There is no sound device; the game runs without sound.\n");

    int ends = 0;
    // Counts an end only if it comes on the thread that set the handler, so one from elsewhere
    // leaves the total short.
    channel->onComplete = [&, thread = std::this_thread::get_id()] {
        ends += thread == std::this_thread::get_id();
    };
    audio->stream("/no/such.ogg")->play(0, 1, {})->onComplete = channel->onComplete;
    for (int waited = 0; ends < 2 && waited < 6000; ++waited) {
        SDL_Delay(10);
        audio->reportEnds();
    }
    EXPECT_EQ(ends, 2);
    // It started at 400 and stops at the tone's length, not at the time spent waiting.
    EXPECT_NEAR(channel->position(), 500, 2);

    audio.reset();
    // The audio is gone, but a sound loaded from it must still play and stop without it.
    sound->play(0, 1, {})->stop();
    SDL_Quit();
}

}  // namespace
}  // namespace platform
