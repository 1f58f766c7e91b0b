#pragma once

#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/mixing/Voice.h"

namespace platform {

/// Whether an Ogg Vorbis file has the device's format, so that it can be decoded as it plays.
bool isStreamable(std::string_view bytes);

/// A voice of a long sound that is decoded while it plays: a worker keeps a short stretch ahead of the
/// sound card. It gives the same samples as the whole sound decoded beforehand.
class StreamedVoice : public Voice {
public:
    /// `bytes`, an Ogg Vorbis file in the device's format, must outlive it.
    StreamedVoice(std::string_view bytes, double startMs, int repeats, const SoundTransform& transform);
    ~StreamedVoice() override;

    /// Decodes until the stretch ahead is full. For the worker's thread.
    void fill();

protected:
    std::span<const std::int16_t> read(std::size_t cursor, std::size_t frames) override;

private:
    struct Decoder;
    friend bool isStreamable(std::string_view bytes);

    StreamedVoice(std::unique_ptr<Decoder> decoder, double startMs, int repeats,
                  const SoundTransform& transform);
    /// Decodes what fits before the end of the ring, at most one packet; with the lock held.
    void decodeSome();

    std::unique_ptr<Decoder> _decoder;
    std::mutex _mutex;
    std::vector<std::int16_t> _ring;  ///< Left and right in turn.
    std::size_t _readAt = 0;          ///< In samples.
    std::size_t _ahead = 0;           ///< Samples decoded and not yet read.
    std::array<std::int16_t, 2 * READ_FRAMES> _read{};
};

/// The thread that keeps streamed voices ahead of the sound card, whichever are alive.
class StreamWorker {
public:
    StreamWorker();
    StreamWorker(const StreamWorker&) = delete;
    StreamWorker& operator=(const StreamWorker&) = delete;
    ~StreamWorker();

    /// Keeps the voice filled for as long as anybody else holds it.
    void keepFilled(const std::shared_ptr<StreamedVoice>& voice);

private:
    void run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::vector<std::weak_ptr<StreamedVoice>> _voices;
    bool _isEnding = false;
    std::thread _thread;
};

}  // namespace platform
