/*
 * Turns sound files into channels that make no sound but end on time. Loading works out a length
 * from the file's bytes; playing makes a channel and hands it to the device, which books its end
 * with the platform's scheduler. That booking is also what marks the channel as playing, so
 * stopping means cancelling it. Started channels go into two lists: one for the names a test
 * takes, one for what still sounds.
 */
#include "platform/headless/RecordingAudio.h"

#include <algorithm>
#include <cmath>

#include "platform/Files.h"
#include "platform/Platform.h"

namespace platform {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Music repeats all but for ever, and the clock cannot count that far.
constexpr Milliseconds LONGEST_PLAY = std::chrono::years(100);

// Goes from the last byte to the first, so the first ends up lowest: 44 AC 00 00 in hex gives
// 0xAC44, or 44100.
std::uint64_t littleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// The last page of an Ogg file tells how many samples it holds, and the first at what rate.
double oggLengthMs(std::string_view file) {
    // Counted from the signature: 7 bytes of it, 4 of version and 1 of channel count come first.
    constexpr std::size_t RATE_IN_HEADER = 12;
    constexpr std::size_t SAMPLES_IN_PAGE = 6;
    // The length is given because the fifth byte is a zero, at which a plain literal would end.
    constexpr std::string_view PAGE_START("OggS\0", 5);

    const std::size_t header = file.find("\x01vorbis");
    const std::size_t lastPage = file.rfind(PAGE_START);
    // A failed search gives the largest `size_t`, which the first test catches before adding 16
    // could wrap round. The 16 bytes cover both reads, 12 + 4 and 6 + 8.
    if (std::max(header, lastPage) >= file.size() || std::max(header, lastPage) + 16 > file.size()) return 0;

    const auto rate = static_cast<double>(littleEndian(file.substr(header + RATE_IN_HEADER, 4)));
    const auto samples = static_cast<double>(littleEndian(file.substr(lastPage + SAMPLES_IN_PAGE, 8)));
    return rate > 0 ? samples * 1000 / rate : 0;
}

bool isSilent(const std::shared_ptr<RecordedChannel>& channel) {
    return !channel->isPlaying();
}

}  // namespace

double RecordedChannel::position() const {
    if (!isPlaying() || lengthMs <= 0) return _lastPosition;
    // Repeats wrap round: a start at 500 ms, 2700 ms ago, in a sound of 1000 ms gives 200.
    return std::fmod(startMs + Milliseconds(_clock->now() - _startedAt).count(), lengthMs);
}

void RecordedChannel::stop() {
    // Must come before the cancel, after which `position` only gives back the stored value.
    _lastPosition = position();
    _end.cancel();
}

class RecordingAudio::Track : public Sound {
public:
    Track(std::weak_ptr<RecordingAudio> device, const Resource& file)
        : _device(std::move(device)), _name(file.name), _lengthMs(oggLengthMs(file.bytes)) {}

    std::shared_ptr<SoundChannel> play(double startMs, int repeats,
                                       const SoundTransform& transform) override {
        const auto channel = std::make_shared<RecordedChannel>();
        channel->name = _name;
        channel->lengthMs = _lengthMs;
        channel->startMs = startMs > 0 ? startMs : 0;
        channel->repeats = repeats;
        channel->transform = transform;
        // With the device gone, the caller still gets a channel, but one that never plays.
        if (const auto device = _device.lock()) device->start(channel);
        return channel;
    }

private:
    std::weak_ptr<RecordingAudio> _device;
    std::string _name;
    double _lengthMs;
};

std::shared_ptr<Sound> RecordingAudio::load(const Resource& file) {
    return std::make_shared<Track>(_self, file);
}

std::shared_ptr<Sound> RecordingAudio::stream(const std::string& path) {
    return load({path, readFile(path).value_or("")});
}

RecordingAudio::Channels RecordingAudio::playing() const {
    Channels result = _sounding;
    std::erase_if(result, isSilent);
    return result;
}

std::vector<std::string> RecordingAudio::takeNames() {
    std::vector<std::string> names;
    for (const auto& channel : std::exchange(_started, {})) names.push_back(channel->name);
    return names;
}

void RecordingAudio::start(const std::shared_ptr<RecordedChannel>& channel) {
    const double allRepeatsMs = channel->lengthMs * std::max(channel->repeats, 1);
    // Only the first round is shortened by the start: 1000 ms three times from 250 lasts 2750. A
    // start past the end counts as the end, and repeats below 1 count as 1.
    const Milliseconds duration(allRepeatsMs - std::min(channel->startMs, channel->lengthMs));
    const Time end = _clock.now() + std::chrono::round<Time>(std::min(duration, LONGEST_PLAY));

    channel->_clock = &_clock;
    channel->_startedAt = _clock.now();
    // Held weakly, so that the booked end does not itself keep the channel alive.
    channel->_end = _clock.scheduler().at(end, [held = std::weak_ptr(channel)] {
        const auto ended = held.lock();
        ended->_lastPosition = ended->lengthMs;
        // Taken out before the call, so that it runs once and may set a new one on the channel.
        if (const auto onComplete = std::exchange(ended->onComplete, {})) onComplete();
    });

    // Swept only when the list would have to grow, which keeps a start cheap among thousands.
    if (_sounding.size() == _sounding.capacity()) std::erase_if(_sounding, isSilent);
    _sounding.push_back(channel);
    _started.push_back(channel);
}

}  // namespace platform
