#pragma once

#include "platform/graphics/Bitmap.h"

/// Paints single pixels into one bitmap, for debug drawing.
class ZelDrawer {
public:
    static inline bool showBorders = true, showBounds = true, showAxis = true;

    static void setCanvas(platform::Bitmap*) {}
    static void moveTo(int, int) {}
    static void lineTo(int, int, platform::Argb = 0) {}
    static void drawRect(int, int, int, int, platform::Argb = 0) {}
    static void drawAxis(int, int, platform::Argb = 0) {}
    static void drawText(int, int, std::string_view, platform::Argb = 0) {}
};
