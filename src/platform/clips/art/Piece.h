#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/clips/ClipError.h"
#include "platform/clips/art/Artwork.h"

struct _RsvgHandle;

namespace platform::clips {

/// One group of an SVG drawing.
class Piece : public Artwork {
public:
    /// The side of the page on which the cut-out SVG stands, in pixels.
    static constexpr int PAGE = 1000;

    /// `cutOut` gives an SVG document of this piece alone.
    Piece(Place place, std::function<std::string()> cutOut);

protected:
    Rect measure() override;
    void draw(const CairoCanvas& canvas) override;
    void releaseSource() override;

private:
    _RsvgHandle* document();

    Place _place;
    std::function<std::string()> _cutOut;
    std::unique_ptr<_RsvgHandle, void (*)(void*)> _document;
};

}  // namespace platform::clips
