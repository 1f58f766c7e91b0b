#pragma once

#include <span>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

class CairoCanvas;

/// Fills and lines, painted in the order given.
class Shape : public DisplayObject {
public:
    /// A colour whose alpha is 0 paints nothing.
    struct Style {
        Argb fill = 0;
        Argb line = 0;
        double thickness = 1;
    };

    void clear();
    void drawRect(const Rect& area, const Style& style);
    void drawPolygon(std::span<const Point> corners, const Style& style);
    /// An open line; upright and level one-pixel lines at whole coordinates come out crisp.
    void drawPolyline(std::span<const Point> points, const Style& style);
    void drawCircle(Point centre, double radius, const Style& style);

    Rect bounds() const override;
    PixelRect paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options) const override;

private:
    struct Figure {
        std::vector<Point> points;  ///< A circle has only its centre.
        Style style;
        bool closed = true;
        double radius = 0;

        Rect bounds() const;
        void trace(const CairoCanvas& canvas, double shift) const;
    };

    void add(Figure figure);

    std::vector<Figure> _figures;
};

}  // namespace platform
