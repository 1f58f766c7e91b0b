/*
 * Combines pixels through pixman. Rows of pixels and single colours both become pixman images, and
 * a fade or a set of channel factors goes in as the mask between source and target. The
 * single-colour images are kept per thread and recoloured, so that they are not made anew for each
 * call.
 */
#include "platform/graphics/Compositor.h"

#include <new>

namespace platform {

namespace {

/// An endless image of one colour, which can be changed without allocating.
class Solid {
public:
    // With `perChannel`, a mask's red, green, blue and alpha each scale their own channel; without
    // it, the mask's alpha scales all four.
    explicit Solid(bool perChannel) {
        pixman_image_set_repeat(_image.get(), PIXMAN_REPEAT_NORMAL);
        pixman_image_set_component_alpha(_image.get(), perChannel);
    }

    // The image reads `_color` in place, so storing the colour is enough. An image given out
    // earlier by the same object changes with it.
    pixman_image_t* of(Pixel color) {
        _color = color;
        return _image.get();
    }

private:
    Pixel _color = 0;
    // Points at `_color`, which is therefore declared first and outlives it; the object must stay
    // where it was made.
    Image _image = wrapPixels(&_color, 1, 1);
};

pixman_image_t* plainSolid(Pixel color) {
    thread_local Solid solid(false);
    return solid.of(color);
}

pixman_op_t operatorOf(BlendMode mode) {
    switch (mode) {
        case BlendMode::NORMAL:
            break;
        case BlendMode::ADD:
            return PIXMAN_OP_ADD;
        case BlendMode::MULTIPLY:
            return PIXMAN_OP_MULTIPLY;
        case BlendMode::SCREEN:
            return PIXMAN_OP_SCREEN;
        case BlendMode::DARKEN:
            return PIXMAN_OP_DARKEN;
        case BlendMode::LIGHTEN:
            return PIXMAN_OP_LIGHTEN;
        case BlendMode::DIFFERENCE:
            return PIXMAN_OP_DIFFERENCE;
        case BlendMode::OVERLAY:
            return PIXMAN_OP_OVERLAY;
        case BlendMode::ERASE:
            // Keeps target × (1 − source alpha), so the source's colours do not matter.
            return PIXMAN_OP_OUT_REVERSE;
    }
    return PIXMAN_OP_OVER;
}

}  // namespace

Image wrapPixels(Pixel* pixels, int width, int height) {
    const int bytesPerRow = width * static_cast<int>(sizeof(Pixel));
    Image image(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels, bytesPerRow));
    if (!image) throw std::bad_alloc();
    return image;
}

void composite(pixman_image_t* source, int sourceX, int sourceY, pixman_image_t* target,
               const PixelRect& area, const DrawOptions& options) {
    const unsigned alpha = toByte(options.alpha);
    if (alpha == 0 || area.isEmpty()) return;
    // Only the mask's alpha counts here, so its colour bits stay 0; at full alpha no mask is
    // needed.
    pixman_image_t* fade = alpha == 255 ? nullptr : plainSolid(alpha << 24);
    pixman_image_composite32(operatorOf(options.blend), source, fade, target, sourceX, sourceY, 0, 0, area.x,
                             area.y, area.width, area.height);
}

void multiplyChannels(pixman_image_t* target, const PixelRect& area, Pixel factors) {
    // Needs a solid apart from the one in `plainSolid`, since both are in use in the same call.
    // The operator keeps target × source alpha × mask, and with an opaque source just the mask is
    // left as the factor: 128 turns a red of 200 into about 100.
    thread_local Solid mask(true);
    pixman_image_composite32(PIXMAN_OP_IN_REVERSE, plainSolid(OPAQUE), mask.of(factors), target, 0, 0, 0, 0,
                             area.x, area.y, area.width, area.height);
}

}  // namespace platform
