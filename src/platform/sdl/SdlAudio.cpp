/*
 * Plays sounds through an SDL_mixer device whose buffers the program's own `Mixer` fills. The
 * constructor opens the device, or SDL's dummy driver if that fails, and hooks `Mixer::render`
 * into the audio callback. Loading gives a sound that makes a new voice for each play and hands it
 * to the mixer; decoded sounds share one sample buffer among their voices, while streamed ones
 * also hand the voice to a worker. Files can be decoded ahead on another thread, and `load` waits
 * for that batch before it looks for its own.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL_mixer.h>

#include <iostream>

#include "platform/Files.h"
#include "platform/sdl/Sdl.h"

namespace platform {
namespace {

// At 44100 frames a second, one buffer lasts about 23 ms.
constexpr int BUFFER_FRAMES = 1024;

/// Plays a new voice of the mixer, or a silent one when the mixer has gone.
std::shared_ptr<SoundChannel> start(const std::weak_ptr<Mixer>& mixer, std::shared_ptr<Voice> voice) {
    const auto alive = mixer.lock();
    return alive ? alive->add(std::move(voice)) : voice;
}

class DecodedSound : public Sound {
public:
    DecodedSound(std::weak_ptr<Mixer> mixer, Samples samples)
        : _mixer(std::move(mixer)), _samples(std::make_shared<Samples>(std::move(samples))) {}

    std::shared_ptr<SoundChannel> play(double startMs, int repeats,
                                       const SoundTransform& transform) override {
        return start(_mixer, std::make_shared<Voice>(_samples, startMs, repeats, transform));
    }

private:
    std::weak_ptr<Mixer> _mixer;
    // One buffer for all voices of the sound; its address is what `Voice::isInStepWith` compares.
    std::shared_ptr<const Samples> _samples;
};

class StreamedSound : public Sound {
public:
    StreamedSound(std::weak_ptr<Mixer> mixer, std::weak_ptr<StreamWorker> worker, std::string_view bytes)
        : _mixer(std::move(mixer)), _worker(std::move(worker)), _bytes(bytes) {}

    std::shared_ptr<SoundChannel> play(double startMs, int repeats,
                                       const SoundTransform& transform) override {
        const auto voice = std::make_shared<StreamedVoice>(_bytes, startMs, repeats, transform);
        // The worker gets the voice first, so that filling can begin before the mixer draws from
        // it.
        if (const auto worker = _worker.lock()) worker->keepFilled(voice);
        return start(_mixer, voice);
    }

private:
    std::weak_ptr<Mixer> _mixer;
    std::weak_ptr<StreamWorker> _worker;
    // A view and no copy, so the file's bytes must stay in memory while the sound is in use.
    std::string_view _bytes;
};

std::span<std::int16_t> asSamples(Uint8* bytes, std::size_t count) {
    // `count` is in bytes: 4096 of them are 2048 samples, or 1024 stereo frames.
    return {reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t)};
}

}  // namespace

Samples decodeWhole(const Resource& file) {
    SDL_RWops* const source = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    const SdlHandle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV_RW(source, /*freesrc=*/1));
    if (!chunk) std::cerr << "Cannot read the sound " << file.name << ".\n";

    const auto decoded = chunk ? asSamples(chunk->abuf, chunk->alen) : std::span<std::int16_t>();
    // Copied, because the chunk frees its buffer on return. A file that failed gives no samples,
    // and its voice is spent at the first block.
    return {decoded.begin(), decoded.end()};
}

namespace {

/// The format is fixed, since decoding gives the device's own; SDL converts for a card that wants another.
bool openDevice() {
    const MutedErrors muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0) return true;
    // Undoes the start above, so that a second attempt chooses its driver anew and heeds the hint
    // set in between.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

SdlAudio::SdlAudio() {
    if (!openDevice()) {
        std::cerr << "There is no sound device; the game runs without sound.\n";
        // The override outranks a driver named in the environment. The dummy driver still calls
        // `render`, so voices advance and end.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openDevice()) throwSdlError("Cannot start the sound system");
    }
    const auto render = [](void* mixer, Uint8* bytes, int count) {
        static_cast<Mixer*>(mixer)->render(asSamples(bytes, count));
    };
    Mix_HookMusic(render, _mixer.get());
}

SdlAudio::~SdlAudio() {
    // The decoding thread needs the open device's format, so it must finish before the device
    // closes.
    if (_prefetch.valid()) _prefetch.wait();
    // The callback holds a bare pointer to the mixer, so it is unhooked before the members are
    // destroyed.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::prefetch(const std::vector<Resource>& files) {
    finishPrefetch();
    _prefetch = std::async(std::launch::async, [files] {
        Decoded decoded;
        for (const Resource& file : files) decoded[file.name] = decodeWhole(file);
        return decoded;
    });
}

void SdlAudio::finishPrefetch() {
    // `get` leaves the future invalid, so a second call does nothing. Where a name is already
    // waiting, `merge` keeps the older samples.
    if (_prefetch.valid()) _prefetched.merge(_prefetch.get());
}

std::shared_ptr<Sound> SdlAudio::load(const Resource& file) {
    finishPrefetch();
    // Takes the samples out, so loading the same name again decodes it afresh.
    auto ready = _prefetched.extract(file.name);
    return std::make_shared<DecodedSound>(_mixer, ready ? std::move(ready.mapped()) : decodeWhole(file));
}

std::shared_ptr<Sound> SdlAudio::loadStreamed(const Resource& file) {
    if (!isStreamable(file.bytes)) return load(file);
    return std::make_shared<StreamedSound>(_mixer, _worker, file.bytes);
}

std::shared_ptr<Sound> SdlAudio::stream(const std::string& path) {
    // Goes through `load` and not `loadStreamed`, since the text read here lives only until this
    // statement ends.
    return load({path, readFile(path).value_or("")});
}

}  // namespace platform
