#pragma once

#include "platform/graphics/Bitmap.h"

/// Paints single pixels into one bitmap, the canvas, for debug drawing; without one it paints nothing.
/// Figures set red, green and blue and keep the canvas's alpha. Whatever lies outside the canvas is cut off.
class ZelDrawer {
public:
    ZelDrawer() = delete;

    /// What an entity's `debugDraw` shows.
    static inline bool showBorders = true, showBounds = true, showAxis = true;

    /// The bitmap is not owned.
    static void setCanvas(platform::Bitmap* canvas) { _canvas = canvas; }
    /// Back to how a run begins.
    static void reset();

    static void moveTo(int x, int y);
    /// From the pen, which then stands at the line's end.
    static void lineTo(int x, int y, platform::Argb color = 0);
    /// Coordinates are cut toward zero.
    static void drawPoint(double x, double y, platform::Argb color = 0);
    /// Without its end point.
    static void drawLine(int x1, int y1, int x2, int y2, platform::Argb color = 0);
    /// An outline that includes the far corner; the pen ends at (x, y).
    static void drawRect(int x, int y, int width, int height, platform::Argb color = 0);
    static void drawCircle(int x, int y, int radius, platform::Argb color = 0);
    /// A cross, 5 pixels wide.
    static void drawAxis(int x, int y, platform::Argb color = 0);
    /// One row, 9 pixels tall, from its top-left corner; a character that the font lacks leaves a blank.
    /// The colour 0 keeps the glyphs' own, so black is 0xFF000000.
    static void drawText(int x, int y, std::string_view text, platform::Argb color = 0);

private:
    static void drawGlyph(const platform::Bitmap& frame, int x, int y, platform::Argb color);

    static inline platform::Bitmap* _canvas = nullptr;
    static inline int _penX = 0, _penY = 0;
};
