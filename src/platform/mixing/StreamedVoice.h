#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/mixing/Voice.h"

namespace platform {

/// Whether an Ogg Vorbis file has the device's format, so that it can be decoded as it plays.
bool isStreamable(std::string_view bytes);

/// A count that a worker sleeps on, until someone who has work for it raises it. Raising takes no lock.
struct Wakeup {
    std::atomic<std::uint32_t> count = 0;

    void raise() {
        count.fetch_add(1, std::memory_order_release);
        count.notify_one();
    }
};

/// A voice of a long sound that is decoded while it plays. A worker writes the samples into a ring and the
/// sound card's thread reads them, each moving only its own end, so that neither ever waits for the other.
/// It gives the same samples as the whole sound decoded beforehand for as long as the worker keeps up; when
/// the worker is late, it is silent until the samples are there (see `Voice::addTo`).
class StreamedVoice : public Voice {
public:
    /// About three quarters of a second. The worker is woken when half of it is free, and then has 0.37 s to
    /// refill that half, which takes it about a millisecond: only a machine that stalls for a third of a
    /// second makes the music late.
    static constexpr std::size_t RING_FRAMES = 32768;

    /// `bytes`, an Ogg Vorbis file in the device's format, must outlive it. It begins to play once the
    /// worker has decoded its first samples.
    StreamedVoice(std::string_view bytes, double startMs, int repeats, const SoundTransform& transform);
    ~StreamedVoice() override;

    /// Decodes until `frames` stand ready, or the ring is full. For one thread at a time: the worker's.
    void fill(std::size_t frames = std::numeric_limits<std::size_t>::max());
    std::size_t framesReady() const override;

protected:
    std::span<const std::int16_t> read(std::size_t cursor, std::size_t frames) override;

private:
    struct Decoder;
    friend bool isStreamable(std::string_view bytes);
    friend class StreamWorker;

    StreamedVoice(std::unique_ptr<Decoder> decoder, double startMs, int repeats,
                  const SoundTransform& transform);
    std::unique_ptr<Decoder> _decoder;
    std::vector<std::int16_t> _ring;  ///< Left and right in turn.
    /// Samples since the start; the worker moves `_written` on, the sound card's thread `_played`.
    std::atomic<std::size_t> _written = 0;
    std::atomic<std::size_t> _played = 0;
    std::array<std::int16_t, 2 * READ_FRAMES> _read{};
    std::shared_ptr<Wakeup> _wakeup;  ///< The worker's, raised when half the ring is free.
};

/// The thread that keeps streamed voices ahead of the sound card, whichever are alive. It sleeps until a
/// voice starts or one has half its ring free, so that it sleeps while nothing plays.
class StreamWorker {
public:
    StreamWorker();
    StreamWorker(const StreamWorker&) = delete;
    StreamWorker& operator=(const StreamWorker&) = delete;
    ~StreamWorker();

    /// Keeps the voice filled for as long as anybody else holds it; call it before the voice plays.
    void keepFilled(const std::shared_ptr<StreamedVoice>& voice);
    /// How often it has woken since it started.
    int wakeUps() const { return _wakeUps; }

private:
    void run();

    const std::shared_ptr<Wakeup> _wakeup = std::make_shared<Wakeup>();
    std::mutex _mutex;  ///< Over the list and the end; the sound card's thread never takes it.
    std::vector<std::weak_ptr<StreamedVoice>> _voices;
    bool _isEnding = false;
    std::atomic<int> _wakeUps = 0;
    std::thread _thread;
};

}  // namespace platform
