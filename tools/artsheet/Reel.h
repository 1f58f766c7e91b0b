#pragma once

#include <string>
#include <vector>

#include "Options.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/graphics/PackedBitmap.h"

/// The frames of one clip that the options ask for, as the game would cache them.
struct Reel {
    struct Frame {
        int number;
        platform::Picture picture;
        /// What the game keeps of the picture; null when nothing is visible.
        std::shared_ptr<const platform::PackedBitmap> cached;
    };

    /// Throws when the clip is broken, or has none of those frames.
    Reel(const platform::ClipLibrary& library, const std::string& key, const Options& options);

    std::string key;
    int totalFrames = 0;
    std::vector<Frame> frames;

    int distinctFrames() const;
    /// Around all that its frames show, about the registration point.
    platform::PixelRect bounds() const;
};
