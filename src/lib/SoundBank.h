#pragma once

#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "platform/Audio.h"

/// A sound's name in the game, and the embedded file that holds it.
struct SoundAsset {
    std::string_view name;
    std::string_view file;
};

/// Sounds that are ready to play, by name.
class SoundBank {
public:
    enum class Loading { WHOLE, STREAMED };

    /// Loads the files into the current platform, in place of whatever it held. The names must outlive it.
    /// Streamed sounds are decoded while they play.
    void load(std::span<const SoundAsset> assets, Loading loading = Loading::WHOLE);
    /// Throws `std::invalid_argument`, which gives the name, when there is no such sound.
    platform::Sound& at(std::string_view name) const;

private:
    std::map<std::string_view, std::shared_ptr<platform::Sound>> _sounds;
};
