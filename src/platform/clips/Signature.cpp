/*
 * Boils a pose down to 64 bits by walking its layers and nested groups in order and mixing each
 * number into one running state. Shifts are taken relative to the corner of the box.
 */
#include "platform/clips/Signature.h"

#include <bit>
#include <cmath>

namespace platform::clips {
namespace {

class Hash {
public:
    explicit Hash(const PixelRect& box) : _box(box) {}

    std::uint64_t value() const { return _state; }

    void addPose(const Pose& pose) {
        // The count and the kind of content mark where things end, so that a layer inside a group
        // is told from one that follows it.
        add(pose.size());
        for (const Layer& layer : pose) {
            add(layer.content.index());
            std::visit([&](const auto& content) { addContent(content, layer.matrix); }, layer.content);
        }
    }

private:
    void addContent(const void* shown, const Matrix& matrix) {
        // Artworks and clips count by address, so a value has meaning only within one run and
        // while they live.
        addBits(std::bit_cast<std::uintptr_t>(shown));
        add(matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx - _box.x, matrix.ty - _box.y);
    }

    void addContent(const Figure& figure, const Matrix& matrix) {
        addContent(nullptr, matrix);
        add(figure.isOval, figure.area.x, figure.area.width, figure.area.height, figure.radius);
        add(figure.ink.fill, figure.ink.outline, figure.ink.line);
    }

    void addContent(const Group& group, const Matrix& matrix) {
        // The binding has to name every field, so a new one in Effects stops the build here until
        // it is dealt with.
        const auto& [alpha, blend, tint, glow, blur, strength] = group.effects;
        add(alpha, blend, tint, glow, blur, strength, group.mask.has_value());
        if (group.mask) addContent(*group.mask, matrix);
        addPose(group.layers);
    }

    /// Rounding makes the sine of a whole turn the same as that of none; adding 0 drops the sign of −0.
    void add(auto... numbers) {
        (addBits(std::bit_cast<std::uint64_t>(std::floor(static_cast<double>(numbers) * 4096 + 0.5) + 0.0)),
         ...);
    }

    void addBits(std::uint64_t bits) {
        _state = (_state ^ bits ^ bits >> 32) * 0xBF58476D1CE4E5B9;
        _state = (_state ^ _state >> 29) * 0x94D049BB133111EB;
        _state ^= _state >> 32;
    }

    PixelRect _box;
    std::uint64_t _state = 1;
};

}  // namespace

std::uint64_t signatureOf(const Pose& pose, const PixelRect& box) {
    Hash hash(box);
    hash.addPose(pose);
    return hash.value();
}

}  // namespace platform::clips
