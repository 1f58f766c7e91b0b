#pragma once

#include <optional>

#include "platform/graphics/PackedBitmap.h"
#include "zelkor/ZelEntity.h"

/// An entity with a picture, which it can tint and fade and draws under its children. Actors, buttons and
/// labels are such.
class ZelDrawable : public ZelEntity {
public:
    static constexpr platform::Argb NO_TINT = 0xFFFFFF;

    platform::BlendMode blend = platform::BlendMode::NORMAL;
    bool smoothing = true;  ///< When it is turned or scaled.
    bool quickDraw = true;  ///< Lets a picture that is neither snap to whole pixels.

    double alpha() const { return _alpha; }
    /// Held within 0 and 1. The children do not fade with it.
    void setAlpha(double alpha) { _alpha = ZelMath::trimToRange(alpha, 0, 1); }
    /// The tint, as 0xRRGGBB.
    platform::Argb color() const { return _color; }
    void setTint(platform::Argb color);

    void destroy() override;
    void draw(ZelCamera& camera) override;
    bool hitTest(double worldX, double worldY, bool pixelTest = false) const override;

protected:
    /// The picture is never changed: a tint goes on a copy, which only grows.
    void showPicture(std::shared_ptr<const platform::PackedBitmap> picture);
    void drawPicture(ZelCamera& camera) const;

private:
    void refreshTint();

    std::shared_ptr<const platform::PackedBitmap> _picture;
    std::optional<platform::Bitmap> _buffer;  ///< Where the tinted copy is made, while there is a tint.
    std::shared_ptr<const platform::PackedBitmap> _tinted;  ///< The tinted copy, shown packed.
    double _alpha = 1;
    platform::Argb _color = NO_TINT;
};
