#pragma once

#include <functional>
#include <span>

#include "Reel.h"

/// Takes a page, its number from 1 and the count of pages.
using PageWriter = std::function<void(const platform::Bitmap& page, int number, int count)>;

/// Every reel under its key, each frame with its number and a cross on the registration point. Short reels
/// stand side by side, on as many pages as they fill; each page is drawn, handed to `write` and let go in
/// turn.
void contactSheet(std::span<const Reel> reels, platform::Argb background, const PageWriter& write);

/// The reel's first frame alone.
platform::Bitmap still(const Reel& reel, platform::Argb background);
