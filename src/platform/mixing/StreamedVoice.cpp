/*
 * Decodes Ogg Vorbis from memory into a ring of samples while the sound card's thread plays out of
 * it. The worker thread sleeps on a counter, wakes when a voice is added or a ring falls below
 * half, and tops up the rings of the voices still alive. Two running totals, never wrapped back to
 * the ring's size, say how much was written and played; their difference is what stands ready.
 * Each total has one writing thread, and its release store hands the samples, or the freed room,
 * to the other.
 */
#include "platform/mixing/StreamedVoice.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr int STEREO = 2;
constexpr int LITTLE_ENDIAN_ORDER = 0;
constexpr int SIXTEEN_BITS = 2;
constexpr int IS_SIGNED = 1;

/// A file in memory, as the Vorbis decoder reads it.
struct Source {
    std::string_view bytes;
    std::size_t position = 0;
};

// Follows `fread`: it copies what is left if that is less than asked, and gives the count in
// items, not bytes. Zero means the end.
std::size_t readSource(void* into, std::size_t size, std::size_t count, void* source) {
    auto& file = *static_cast<Source*>(source);
    const std::size_t taken = std::min(size * count, file.bytes.size() - file.position);
    std::memcpy(into, file.bytes.data() + file.position, taken);
    file.position += taken;
    return size > 0 ? taken / size : 0;
}

// A target outside the file is refused and the position stays. So it never passes the size, on
// which the subtraction in `readSource` relies.
int seekSource(void* source, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<Source*>(source);
    const auto base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? file.bytes.size() : 0;
    const auto target = static_cast<ogg_int64_t>(base) + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(file.bytes.size())) return -1;
    file.position = static_cast<std::size_t>(target);
    return 0;
}

long tellSource(void* source) {
    return static_cast<long>(static_cast<Source*>(source)->position);
}

// There is no close function, as the bytes belong to the caller.
constexpr ov_callbacks FROM_MEMORY{readSource, seekSource, nullptr, tellSource};

}  // namespace

/// An open file; it starts again from the beginning after its end.
struct StreamedVoice::Decoder {
    // Each step needs the one before: no info without an open file, no length without a fitting
    // format. A length of 0 marks a file that `fill` leaves alone.
    explicit Decoder(std::string_view bytes) : source{bytes} {
        isOpen = ov_open_callbacks(&source, &file, nullptr, 0, FROM_MEMORY) == 0;
        const vorbis_info* info = isOpen ? ov_info(&file, -1) : nullptr;
        isPlayable = info && info->channels == STEREO && info->rate == SAMPLE_RATE;
        length = isPlayable ? static_cast<std::size_t>(std::max<ogg_int64_t>(ov_pcm_total(&file, -1), 0)) : 0;
    }
    // The decoder's state keeps a pointer to `source`, so a copy would read through the other
    // object.
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() {
        if (isOpen) ov_clear(&file);
    }

    /// Fills the front of `samples`, and gives how many it filled; at least one unless the file is empty.
    std::size_t decode(std::span<std::int16_t> samples) {
        for (bool hasRestarted = false;;) {
            int section = 0;
            const long bytes = ov_read(&file, reinterpret_cast<char*>(samples.data()),
                                       static_cast<int>(samples.size_bytes()), LITTLE_ENDIAN_ORDER,
                                       SIXTEEN_BITS, IS_SIGNED, &section);
            // Often fewer than asked for; 4096 bytes are 2048 samples, left and right counted
            // singly.
            if (bytes > 0) return static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
            // A gap in the file is skipped; at its end, or after a fault, it starts again, but only once in a
            // row.
            if (bytes == OV_HOLE) continue;
            if (hasRestarted || ov_pcm_seek(&file, 0) != 0) break;
            hasRestarted = true;
        }
        // Silence counts as filled, so that `fill` moves on rather than asking for ever.
        std::ranges::fill(samples, 0);
        return samples.size();
    }

    Source source;
    OggVorbis_File file{};
    bool isOpen = false;
    bool isPlayable = false;
    std::size_t length = 0;  ///< In frames.
};

bool isStreamable(std::string_view bytes) {
    return StreamedVoice::Decoder(bytes).isPlayable;
}

StreamedVoice::StreamedVoice(std::string_view bytes, double startMs, int repeats,
                             const SoundTransform& transform)
    : StreamedVoice(std::make_unique<Decoder>(bytes), startMs, repeats, transform) {}

// The base is built first and reads from `decoder`, which is moved into its member only after
// that.
StreamedVoice::StreamedVoice(std::unique_ptr<Decoder> decoder, double startMs, int repeats,
                             const SoundTransform& transform)
    : Voice(decoder->source.bytes.data(), decoder->length, startMs, repeats, transform),
      _decoder(std::move(decoder)),
      _ring(2 * RING_FRAMES) {
    if (cursor() > 0) ov_pcm_seek(&_decoder->file, static_cast<ogg_int64_t>(cursor()));
}

// Stands here because destroying the pointer needs the full `Decoder`.
StreamedVoice::~StreamedVoice() = default;

void StreamedVoice::fill(std::size_t frames) {
    if (_decoder->length == 0) return;
    // Limited before it is doubled, since the default of `frames` would overflow.
    const std::size_t wanted = 2 * std::min(frames, _ring.size() / 2);
    for (;;) {
        const std::size_t written = _written.load(std::memory_order_relaxed);
        const std::size_t ahead = written - _played.load(std::memory_order_acquire);
        if (ahead >= wanted) return;
        const std::size_t writeAt = written % _ring.size();
        // One pass stops at the ring's end and the next goes on at its front. With 65000 samples
        // written and 40000 played, a full fill has 40536 to add but first asks for the 536 up to
        // the end of 65536.
        const std::size_t room = std::min(wanted - ahead, _ring.size() - writeAt);
        const std::size_t decoded = _decoder->decode(std::span(_ring).subspan(writeAt, room));
        _written.store(written + decoded, std::memory_order_release);
    }
}

std::size_t StreamedVoice::framesReady() const {
    return (_written.load(std::memory_order_acquire) - _played.load(std::memory_order_relaxed)) / 2;
}

// The caller must ask for no more than `framesReady` and `READ_FRAMES`; nothing here checks it.
// The cursor is not needed, as the ring already holds the samples in playing order.
std::span<const std::int16_t> StreamedVoice::read(std::size_t, std::size_t frames) {
    const std::size_t played = _played.load(std::memory_order_relaxed);
    const std::size_t ahead = _written.load(std::memory_order_acquire) - played;
    const std::size_t wanted = 2 * frames;
    const std::size_t readAt = played % _ring.size();
    const std::size_t beforeEnd = std::min(wanted, _ring.size() - readAt);
    std::copy_n(_ring.begin() + static_cast<std::ptrdiff_t>(readAt), beforeEnd, _read.begin());
    // The part that wraps round: 100 samples from place 65500 are 36 at the end and 64 from the
    // front.
    std::copy_n(_ring.begin(), wanted - beforeEnd, _read.begin() + static_cast<std::ptrdiff_t>(beforeEnd));
    // Only after the copy, since this lets the worker overwrite those places.
    _played.store(played + wanted, std::memory_order_release);

    const std::size_t half = _ring.size() / 2;
    // True only for the read that crosses the half, so a late worker is not raised again at each
    // read: 33000 ahead less 1024 crosses 32768, the next read starts below it.
    if (_wakeup && ahead >= half && ahead - wanted < half) _wakeup->raise();
    return std::span(_read).first(wanted);
}

StreamWorker::StreamWorker() : _thread([this] { run(); }) {}

StreamWorker::~StreamWorker() {
    {
        const std::lock_guard lock(_mutex);
        _isEnding = true;
    }
    // Without this the thread could sleep on and the join would never return.
    _wakeup->raise();
    _thread.join();
}

void StreamWorker::keepFilled(const std::shared_ptr<StreamedVoice>& voice) {
    // Set before the voice is listed or played, because `read` looks at this pointer without a
    // lock.
    voice->_wakeup = _wakeup;
    {
        const std::lock_guard lock(_mutex);
        _voices.push_back(voice);
    }
    _wakeup->raise();
}

// A raise that comes while it fills is not missed: the count has moved on from the one it then sleeps on.
void StreamWorker::run() {
    std::vector<std::shared_ptr<StreamedVoice>> live;
    for (bool hasWoken = false;; hasWoken = true) {
        _wakeUps += hasWoken;
        const std::uint32_t seen = _wakeup->count.load(std::memory_order_acquire);
        {
            const std::lock_guard lock(_mutex);
            if (_isEnding) return;
            std::erase_if(_voices, [](const auto& voice) { return voice.expired(); });
            for (const auto& voice : _voices) live.push_back(voice.lock());
        }
        // Decodes with the lock released, so that `keepFilled` need not wait for it. A voice let
        // go between the two list steps above comes out null.
        for (const auto& voice : live) {
            if (voice && !voice->isSpent()) voice->fill();
        }
        // Before the sleep, or the worker would keep finished voices alive until its next wake-up.
        live.clear();
        _wakeup->count.wait(seen, std::memory_order_acquire);
    }
}

}  // namespace platform
