#pragma once

#include <variant>
#include <vector>

#include "platform/clips/art/Artwork.h"
#include "platform/clips/art/Figure.h"

namespace platform {

class Clip;

namespace clips {

/// What is done to a layer and its children as one picture.
struct Effects {
    double alpha = 1;
    BlendMode blend = BlendMode::NORMAL;
    Argb tint = 0;  ///< Its alpha is the share by which the colours move.
    Argb glow = 0;
    double blur = 0;
    double strength = 0;
    bool operator==(const Effects&) const = default;
};

struct Layer;
/// What a clip shows on one frame, back to front. Every matrix in it leads to the same coordinates.
using Pose = std::vector<Layer>;

/// Layers that are painted together because of their effects or their mask.
struct Group {
    Pose layers;
    Effects effects{};
    std::optional<Figure> mask{};
};

struct Layer {
    std::variant<Artwork*, Figure, Group, Clip*> content;
    Matrix matrix{};  ///< A group's places only its mask.
    PixelRect box{};  ///< The pixels that it may touch, once a painter has placed it.
};

/// The box around what is shown, without glows. Nested clips count for nothing.
Rect boundsOf(const Pose& pose);
Rect boundsOf(const Layer& layer);

}  // namespace clips
}  // namespace platform
