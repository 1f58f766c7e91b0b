/*
 * Adds a glow in one colour to a picture, in place. The alpha of the visible part and its
 * surroundings is copied into a plane of floats, blurred there by repeated box averages, and then
 * used pixel by pixel as the density of the colour. Two planes take turns as input and output of
 * the blur.
 */
#include "platform/graphics/Glow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

constexpr double WIDEST_BOX = 255;

/// A box centred on a pixel; the pixels at its two ends may lie only partly inside.
struct Box {
    // The fields below are worked out from the width, so it has to come first. A width of 4 gives
    // radius 2 and outside 0.5: five pixels, the end ones counted half. A width of 1 changes
    // nothing.
    float width;
    int radius = toInt(std::ceil((width - 1) / 2));
    float outside = static_cast<float>(radius) - (width - 1) / 2;

    explicit Box(double blur) : width(static_cast<float>(blur > 1 ? std::min(blur, WIDEST_BOX) : 1)) {}
};

/// Blurs each column of a plane that is `width` wide, and writes the result turned over its diagonal, so that
/// two calls blur both ways.
void blurAndTranspose(const std::vector<float>& plane, int width, int height, const Box& box,
                      std::vector<float>& out) {
    const std::vector<float> nothing(width);
    const auto row = [&](int y) { return y >= 0 && y < height ? &plane[y * width] : nothing.data(); };
    std::vector<float> sums(width);
    // Starts above the plane, so that by row 0 the sums already hold rows 0 to `radius`. Rows
    // beyond the plane count as zeros.
    for (int y = -box.radius; y < height; ++y) {
        const float* entering = row(y + box.radius);
        const float* leaving = row(y - box.radius);
        for (int x = 0; x < width; ++x) sums[x] += entering[x];
        if (y < 0) continue;
        for (int x = 0; x < width; ++x) {
            out[x * height + y] = (sums[x] - box.outside * (entering[x] + leaving[x])) / box.width;
            // The leaving row is still partly inside the box for this result, so it is taken out
            // only afterwards.
            sums[x] -= leaving[x];
        }
    }
}

}  // namespace

int Glow::reach() const {
    // Each pass spreads the alpha by one radius: blurs of 4 and 6 in 3 passes reach 3 × 3 = 9
    // pixels. Negative passes count as 0, lest the area shrink.
    return Box(std::max(blurX, blurY)).radius * std::max(passes, 0);
}

void Glow::applyTo(Bitmap& picture) const {
    const PixelRect visible = picture.visibleBounds();
    if (visible.isEmpty()) return;
    const PixelRect area = visible.grown(reach()).intersected(picture.rect());
    const auto line = [&](int y) { return picture.row(area.y + y).subspan(area.x, area.width); };

    std::vector<float> halo(static_cast<size_t>(area.width) * area.height);
    for (int y = 0; y < area.height; ++y) std::ranges::transform(line(y), &halo[y * area.width], alphaOf);
    std::vector<float> turned(halo.size());
    for (int pass = 0; pass < passes; ++pass) {
        blurAndTranspose(halo, area.width, area.height, Box(blurY), turned);
        // Width and height are swapped, as the columns are now the picture's rows; this second
        // turn sets `halo` upright again.
        blurAndTranspose(turned, area.height, area.width, Box(blurX), halo);
    }

    // The colour's own alpha bits are overridden, so they have no say in how dense the glow is.
    const Pixel full = scaled(color | OPAQUE, toByte(alpha));
    // The plane holds alphas from 0 to 255, which the division brings down to a share of 1.
    const double gain = strength / 255;
    const float* density = halo.data();
    for (int y = 0; y < area.height; ++y) {
        for (Pixel& pixel : line(y)) pixel = over(pixel, scaled(full, toByte(*density++ * gain)));
    }
}

}  // namespace platform
