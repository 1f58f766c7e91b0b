#pragma once

#include <string>
#include <vector>

#include "platform/clips/art/Artwork.h"
#include "platform/clips/art/Ink.h"

namespace platform::clips {

/// A text in the built-in font, centred from top to bottom on its capitals.
class Lettering : public Artwork {
public:
    /// Lengths are in pixels.
    struct Style {
        std::string text;
        double size;
        Ink ink;
        double anchor;   ///< The share of each line that lies left of the pivot.
        double wrap;     ///< 0 for no wrapping.
        double fit;      ///< 0 for no shrinking.
        double leading;  ///< Between lines, beyond the usual.
        auto operator<=>(const Style&) const = default;
    };

    explicit Lettering(const Style& style);

    bool snapsToPixels() override { return true; }

protected:
    Rect measure() override;
    void draw(const CairoCanvas& canvas) override;

private:
    void trace(cairo_t* canvas) const;

    Style _style;
    std::vector<std::string> _lines;
};

}  // namespace platform::clips
