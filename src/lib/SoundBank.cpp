/*
 * Fills a map from names to loaded sounds and looks them up, turning an unknown name into an
 * exception.
 */
#include "lib/SoundBank.h"

#include <stdexcept>
#include <string>

#include "lib/gameAssets.h"
#include "platform/Platform.h"

void SoundBank::load(std::span<const SoundAsset> assets, Loading loading) {
    platform::Audio& audio = platform::Platform::current().audio();
    _sounds.clear();
    for (const auto& [name, file] : assets) {
        const platform::Resource resource{file, gameAssets().at(file)};
        // If a name is listed twice, the later file takes its place.
        _sounds[name] = loading == Loading::STREAMED ? audio.loadStreamed(resource) : audio.load(resource);
    }
}

platform::Sound& SoundBank::at(std::string_view name) const {
    const auto found = _sounds.find(name);
    if (found == _sounds.end()) throw std::invalid_argument("Unknown sound '" + std::string(name) + "'.");
    return *found->second;
}
