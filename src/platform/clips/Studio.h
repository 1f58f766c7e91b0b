#pragma once

#include "platform/clips/Painter.h"
#include "platform/clips/art/Gallery.h"
#include "platform/clips/script/Script.h"

namespace platform::clips {

/// What a library shares with its clips and sources; it lives as long as any of them. The script and the
/// list of drawings are complete once it is made, and only read from then on.
struct Studio {
    Studio(Resources files, const Script::Report& report) : script(files, report), gallery(files, report) {}

    const Script script;
    Gallery gallery;
    Painter painter;
};

}  // namespace platform::clips
