#pragma once

#include <cstdint>

#include "platform/clips/Pose.h"

namespace platform::clips {

/// A hash of all that decides the pixels of a placed pose, measured from the corner of its box.
std::uint64_t signatureOf(const Pose& pose, const PixelRect& box);

}  // namespace platform::clips
