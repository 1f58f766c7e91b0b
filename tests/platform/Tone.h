#pragma once

#include "platform/Resources.h"

platform::Resources platformTestFiles();

/// Half a second of 440 Hz at half of full scale: mono Ogg Vorbis, 22,050 samples a second.
inline platform::Resource tone() {
    return {"tone.ogg", platformTestFiles().at("tone.ogg")};
}
