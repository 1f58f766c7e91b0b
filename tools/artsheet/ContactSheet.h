#pragma once

#include <span>

#include "Reel.h"

/// Every reel under its key, each frame with its number and a cross on the registration point. Short reels
/// stand side by side.
platform::Bitmap contactSheet(std::span<const Reel> reels, platform::Argb background);

/// The reel's first frame alone.
platform::Bitmap still(const Reel& reel, platform::Argb background);
