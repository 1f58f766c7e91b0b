#pragma once

#include "platform/clips/Painter.h"
#include "platform/clips/art/Gallery.h"
#include "platform/clips/script/Script.h"

namespace platform::clips {

/// What a library shares with its clips and sources; it lives as long as any of them.
struct Studio {
    Script script;
    Gallery gallery;
    Painter painter;
};

}  // namespace platform::clips
