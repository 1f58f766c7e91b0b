#include "zelkor/ZelDrawable.h"

#include "zelkor/ZelCamera.h"
#include "zelkor/utils/ZelColor.h"

void ZelDrawable::setTint(platform::Argb color) {
    color &= NO_TINT;
    if (color == _color) return;
    _color = color;
    refreshTint();
}

void ZelDrawable::destroy() {
    showPicture(nullptr);
    ZelEntity::destroy();
}

void ZelDrawable::draw(ZelCamera& camera) {
    updateBounds();
    drawPicture(camera);
    ZelEntity::draw(camera);
}

bool ZelDrawable::hitTest(double worldX, double worldY, bool pixelTest) const {
    if (!ZelEntity::hitTest(worldX, worldY)) return false;
    if (!pixelTest) return true;
    if (!_pixels) return false;

    const ZelPoint upright = ZelMath::rotateDeg(worldX - globalX, worldY - globalY, 0, 0, -globalAngle);
    const ZelPoint corner = cornerOffset();
    const platform::Argb pixel = _pixels->pixel(toInt(ZelMath::floor(upright.x / scaleX - corner.x)),
                                                toInt(ZelMath::floor(upright.y / scaleY - corner.y)));
    return ZelColor::extractAlpha(pixel) * _alpha >= 0.5;
}

void ZelDrawable::showPicture(std::shared_ptr<const platform::Bitmap> picture) {
    _pixels = std::move(picture);
    refreshTint();
}

void ZelDrawable::refreshTint() {
    if (!_pixels || _color == NO_TINT) return _buffer.reset();

    const platform::PixelRect room = _buffer ? _buffer->rect() : platform::PixelRect{};
    if (room.width < _pixels->width() || room.height < _pixels->height()) {
        _buffer.emplace(std::max(room.width, _pixels->width()), std::max(room.height, _pixels->height()));
    } else {
        _buffer->fill(room, 0);
    }

    constexpr double PER_LEVEL = 0.00392;
    _buffer->copy(*_pixels, _pixels->rect(), 0, 0);
    _buffer->colorTransform(_pixels->rect(), {ZelColor::extractRed(_color) * PER_LEVEL,
                                              ZelColor::extractGreen(_color) * PER_LEVEL,
                                              ZelColor::extractBlue(_color) * PER_LEVEL, 1});
}

void ZelDrawable::drawPicture(ZelCamera& camera) const {
    ++NUM_OF_VISIBLE;
    if (!_pixels || !camera.buffer || !onScreen(&camera)) return;
    ++NUM_ON_SCREEN;

    const ZelPoint corner = cornerOffset();
    const ZelPoint place = camera.toBuffer(getScreenPosition(&camera));
    platform::Matrix matrix;
    matrix.translate(corner.x, corner.y).scale(scaleX, scaleY);
    if (globalAngle != 0) matrix.rotate(ZelMath::toRadians(globalAngle));
    matrix.translate(place.x, place.y);
    camera.buffer->draw(_buffer ? *_buffer : *_pixels, matrix,
                        {.alpha = _alpha, .blend = blend, .smoothing = smoothing, .snap = quickDraw});
}
