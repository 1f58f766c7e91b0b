#pragma once

#include "lib/SoundBank.h"

namespace platform {
class DisplayObject;
}

/// The game's sound effects. Any number may sound at once.
class sounds {
public:
    sounds() = delete;

    static constexpr SoundAsset CATALOGUE[] = {
        {"click", "sounds/Click_mc.ogg"},         {"cash", "sounds/Cash_mc.ogg"},
        {"chest", "sounds/Chest_mc.ogg"},         {"pop", "sounds/Pop_mc.ogg"},
        {"pistol", "sounds/Pistol_mc.ogg"},       {"coin", "sounds/Coin_mc.ogg"},
        {"pick", "sounds/Pick_mc.ogg"},           {"zdeath1", "sounds/ZDeath1_mc.ogg"},
        {"zdeath2", "sounds/ZDeath2_mc.ogg"},     {"zdeath3", "sounds/ZDeath3_mc.ogg"},
        {"zhit", "sounds/ZHit_mc.ogg"},           {"boom", "sounds/Boom_mc.ogg"},
        {"shotgun", "sounds/ShotGun_mc.ogg"},     {"smg", "sounds/Smg_mc.ogg"},
        {"missle", "sounds/Missle_mc.ogg"},       {"zlevelup", "sounds/ZLevelUp_mc.ogg"},
        {"bossdeath", "sounds/BossDeath_mc.ogg"}, {"bosshit", "sounds/BossHit_mc.ogg"},
        {"minigun", "sounds/Miningun_mc.ogg"},    {"boom2", "sounds/Boom2_mc.ogg"},
    };
    static constexpr double DEFAULT_VOLUME = 0.9;

    static inline SoundBank snd;
    static inline double vol = DEFAULT_VOLUME;
    static inline bool sndEnable = true;
    /// Pixels from the screen's centre at which a placed effect of range 1 falls silent.
    static inline double stageRadius = 0;
    static inline double cenX = 0;
    static inline double cenY = 0;

    /// Loads the catalogue for a screen of that many pixels, and switches the effects on.
    static void init(double width, double height);
    /// Plays an effect once, unless the switch is off. A `source` with a parent pans it, and softens it with
    /// its distance from the screen's centre; `range` scales how far it carries. Throws for an unknown name.
    static void PlaySnd(std::string_view name, double range = 1,
                        const platform::DisplayObject* source = nullptr);

private:
    static platform::SoundTransform heardFrom(const platform::DisplayObject& source, double range);
};
