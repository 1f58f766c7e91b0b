/*
 * Crossfades looping tracks with two channels, the current one rising and the former falling, as a
 * timer calls fadeStep(). fadeTo() swaps the channels and starts the timer, which stops once the
 * current one has passed its target volume.
 */
#include "lib/musicEnv.h"

#include <limits>
#include <utility>

namespace {

constexpr int TICK_MS = 10;
constexpr int ENDLESS = std::numeric_limits<int>::max();

}  // namespace

platform::Timer musicEnv::timerVolFader(TICK_MS, platform::Timer::FOREVER, fadeStep);

void musicEnv::init() {
    // Stops the timer too, so that fadeStep() cannot meet the curCh cleared below.
    silence();
    curCh = offCh = nullptr;
    curMusName.clear();
    musEnable = true;
    mus.load(TRACKS, SoundBank::Loading::STREAMED);
}

void musicEnv::fadeTo(std::string_view name) {
    platform::Sound& track = mus.at(name);
    // Kept even with music off, so that played() knows what to start later.
    curMusName = name;
    if (!musEnable) return;

    isplayed = true;
    // Only two channels are tracked, so one still fading out is cut short.
    if (offCh) offCh->stop();
    offCh = std::exchange(curCh, track.play(0, ENDLESS, {.volume = 0}));
    curVol = 0;
    offVol = vol;
    timerVolFader.start();
}

void musicEnv::played(bool on) {
    if (on == isplayed) return;
    if (!on) {
        silence();
    } else if (!curMusName.empty()) {
        fadeTo(curMusName);
    }
}

void musicEnv::silence() {
    isplayed = false;
    if (curCh) curCh->stop();
    if (offCh) offCh->stop();
    timerVolFader.stop();
}

void musicEnv::fadeStep() {
    if (offCh) {
        offVol = offVol > 0 ? offVol - volFadeSpeed : 0;
        offCh->setTransform({.volume = offVol});
    }
    // The new track waits until the old one is half gone.
    if (!offCh || offVol < vol / 2) {
        curVol += volFadeSpeed;
        curCh->setTransform({.volume = curVol});
    }
    if (curVol > vol) {
        if (offCh) offCh->stop();
        timerVolFader.stop();
    }
}
