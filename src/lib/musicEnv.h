#pragma once

#include <string>

#include "lib/SoundBank.h"
#include "platform/Timer.h"

/// The game's music: one track loops, and gives way to the next in a cross-fade.
class musicEnv {
public:
    musicEnv() = delete;

    static constexpr SoundAsset TRACKS[] = {
        {"menutheme", "music/MenuTheme_mc.ogg"},
        {"gametheme", "music/GameTheme_mc.ogg"},
    };
    static constexpr double vol = 0.9;
    static constexpr double volFadeSpeed = 0.02;  ///< Volume gained or lost in a tick of 10 ms.

    /// The player's switch; whoever sets it also calls `played`.
    static inline bool musEnable = true;
    /// The track last asked for, whether or not it is heard.
    static inline std::string curMusName;
    static inline bool isplayed = false;

    /// Loads the tracks and starts afresh: silent, with the switch on.
    static void init();
    /// Cross-fades to the track from its start, also if it plays already; while the switch is off, only
    /// remembers it. Throws for an unknown name, and then changes nothing.
    static void fadeTo(std::string_view name);
    /// On restarts the remembered track; off silences the music at once.
    static void played(bool on);

private:
    static void silence();
    static void fadeStep();

    static inline SoundBank mus;
    static inline std::shared_ptr<platform::SoundChannel> curCh;
    static inline std::shared_ptr<platform::SoundChannel> offCh;  ///< The outgoing track.
    static inline double curVol = 0;
    static inline double offVol = 0;
    static platform::Timer timerVolFader;
};
