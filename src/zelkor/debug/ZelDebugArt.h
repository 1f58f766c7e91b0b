#pragma once

#include <pugixml.hpp>

#include "platform/Resources.h"
#include "platform/graphics/Geometry.h"

/// The pictures and tables of assets/debug.
platform::Resources zelDebugFiles();

/// The rectangle that a row of one of those tables gives; empty for no row.
inline platform::PixelRect regionOf(pugi::xml_node row) {
    const auto read = [row](const char* name) { return row.attribute(name).as_int(); };
    return {read("x"), read("y"), read("w"), read("h")};
}
