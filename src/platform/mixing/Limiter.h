#pragma once

#include <array>
#include <cstddef>

namespace platform {

/// One moment of sound; full scale is 1.
struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// Keeps a mix of any loudness under the ceiling without bending its waveform: it hears each peak a little
/// early, glides the gain down in time, and lets it back slowly. A mix under the ceiling passes unchanged.
class Limiter {
public:
    static constexpr float CEILING = 0.95F;
    static constexpr std::size_t DELAY_FRAMES = 256;

    /// Takes the next frame, and gives the one of `DELAY_FRAMES` before.
    StereoFrame process(StereoFrame input);

private:
    void planNextBlock();

    std::array<StereoFrame, DELAY_FRAMES> _delayed{};
    std::size_t _position = 0;
    float _olderPeak = 0;
    float _newerPeak = 0;
    double _gain = 1;
    double _gainStep = 0;
};

}  // namespace platform
