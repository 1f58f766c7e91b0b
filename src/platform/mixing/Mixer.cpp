#include "platform/mixing/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

/// A change of volume glides over one block, about 12 ms.
constexpr std::size_t BLOCK_FRAMES = 512;

std::int16_t toSample(float value) {
    return static_cast<std::int16_t>(std::lrint(value * 32768));
}

}  // namespace

std::shared_ptr<SoundChannel> Mixer::add(std::shared_ptr<Voice> voice) {
    _waiting.push_back(voice);
    handOver();
    return voice;
}

void Mixer::setMasterVolume(double volume) {
    _masterVolume = volume > 0 ? static_cast<float>(std::min(volume, 1.0)) : 0;
}

void Mixer::reportEnds() {
    handOver();
    for (const auto& voice : std::exchange(_ended, {})) {
        const auto onComplete = std::exchange(voice->onComplete, {});
        if (onComplete && !voice->isStopped()) onComplete();
    }
}

// Each list is given room for every voice there is, so that the sound card's thread can move them without
// allocating.
void Mixer::handOver() {
    const std::unique_lock lock(_mutex, std::try_to_lock);
    if (!lock) return;
    std::ranges::move(_spent, std::back_inserter(_ended));
    _spent.clear();
    std::ranges::move(_waiting, std::back_inserter(_added));
    _waiting.clear();

    const std::size_t all = _voiceCount + _added.size();
    _spare.reserve(all);
    _spent.reserve(all);
}

void Mixer::render(std::span<std::int16_t> output) {
    if (const std::unique_lock lock(_mutex, std::try_to_lock); lock) swapVoices();
    weighNewVoices();
    while (!output.empty()) {
        const std::size_t count = std::min(output.size(), 2 * BLOCK_FRAMES);
        renderBlock(output.first(count));
        output = output.subspan(count);
    }
    if (const std::unique_lock lock(_mutex, std::try_to_lock); lock) swapVoices();
}

void Mixer::swapVoices() {
    const auto spent = static_cast<std::size_t>(std::ranges::count_if(_voices, &Voice::isSpent));
    if (spent <= _spent.capacity() - _spent.size()) {
        for (auto& voice : _voices) {
            if (voice->isSpent()) _spent.push_back(std::move(voice));
        }
        std::erase(_voices, nullptr);
    }
    const std::size_t all = _voices.size() + _added.size();
    if (all > _voices.capacity()) {
        if (all > _spare.capacity()) return;
        std::ranges::move(_voices, std::back_inserter(_spare));
        _voices.clear();
        std::swap(_voices, _spare);
    }
    std::ranges::move(_added, std::back_inserter(_voices));
    _added.clear();
    _voiceCount = _voices.size();
}

// Forty coins that are picked up in one frame would start on the same sample and add up to one coin forty
// times as loud, under which the limiter would drown the music. Forty real coins are √40 times as loud.
void Mixer::weighNewVoices() {
    for (const auto& voice : _voices) {
        if (voice->hasBegun()) continue;
        const auto others = std::ranges::count_if(_voices, [&](const auto& other) {
            return other != voice && !other->hasBegun() && !other->isStopped() && other->isInStepWith(*voice);
        });
        voice->weight = 1 / std::sqrt(static_cast<float>(1 + others));
    }
}

void Mixer::renderBlock(std::span<std::int16_t> output) {
    std::array<StereoFrame, BLOCK_FRAMES> block{};
    const auto mix = std::span(block).first(output.size() / 2);
    std::size_t late = 0;
    for (const auto& voice : _voices) late = std::max(late, voice->addTo(mix, _masterVolume));
    _lateFrames += late;

    for (std::size_t i = 0; i < mix.size(); ++i) {
        const StereoFrame frame = _limiter.process(mix[i]);
        output[2 * i] = toSample(frame.left);
        output[2 * i + 1] = toSample(frame.right);
    }
}

}  // namespace platform
