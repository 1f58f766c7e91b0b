/*
 * Draws an entity's picture through a camera, or a tinted copy of it. `showPicture` and `setTint`
 * both lead to `refreshTint`, which prepares the copy ahead, so `drawPicture` only chooses between
 * the two and builds the matrix. Alpha stays out of the copy and is applied in drawing and in the
 * pixel test.
 */
#include "zelkor/ZelDrawable.h"

#include "zelkor/ZelCamera.h"
#include "zelkor/utils/ZelColor.h"

void ZelDrawable::setTint(platform::Argb color) {
    // Drops the top byte, so 0xFFFFFFFF also counts as `NO_TINT`.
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
    // Comes before the children, which lie over it, and before their mask begins, which therefore
    // does not cut it.
    drawPicture(camera);
    ZelEntity::draw(camera);
}

bool ZelDrawable::hitTest(double worldX, double worldY, bool pixelTest) const {
    if (!ZelEntity::hitTest(worldX, worldY)) return false;
    if (!pixelTest) return true;

    // Undoes `drawPicture` backwards: rotation, scale, corner. Unturned, with `scaleX` 2 and
    // corner −8, a point 10 to the right reads column 10 / 2 + 8 = 13.
    const ZelPoint upright = ZelMath::rotateDeg(worldX - globalX, worldY - globalY, 0, 0, -globalAngle);
    const ZelPoint corner = cornerOffset();
    const platform::Argb pixel = _picture
                                     ? _picture->pixel(toInt(ZelMath::floor(upright.x / scaleX - corner.x)),
                                                       toInt(ZelMath::floor(upright.y / scaleY - corner.y)))
                                     : 0;
    return ZelColor::extractAlpha(pixel) * _alpha >= 0.5;
}

void ZelDrawable::showPicture(std::shared_ptr<const platform::PackedBitmap> picture) {
    _picture = std::move(picture);
    refreshTint();
}

void ZelDrawable::refreshTint() {
    if (!_picture || _color == NO_TINT) {
        _buffer.reset();
        _tinted.reset();
        return;
    }
    const platform::PackedBitmap& picture = *_picture;
    const platform::PixelRect room = _buffer ? _buffer->rect() : platform::PixelRect{};
    if (room.width < picture.width() || room.height < picture.height()) {
        // Each side keeps its larger value: a 40×10 buffer and a 20×30 picture give 40×30.
        _buffer.emplace(std::max(room.width, picture.width()), std::max(room.height, picture.height()));
    } else {
        _buffer->fill(room, 0);
    }

    // Full 255 gives 0.9996 and 128 about 0.502.
    constexpr double PER_LEVEL = 0.00392;
    _buffer->copy(picture, 0, 0);
    _buffer->colorTransform(
        picture.rect(), {ZelColor::extractRed(_color) * PER_LEVEL, ZelColor::extractGreen(_color) * PER_LEVEL,
                         ZelColor::extractBlue(_color) * PER_LEVEL, 1});
    // A new object each time, as the camera may hold the last one until `endDraw`.
    _tinted = std::make_shared<const platform::PackedBitmap>(*_buffer);
}

void ZelDrawable::drawPicture(ZelCamera& camera) const {
    ++NUM_OF_VISIBLE;
    if (!_picture || !camera.hasBuffer() || !onScreen(&camera)) return;
    ++NUM_ON_SCREEN;

    const ZelPoint corner = cornerOffset();
    const ZelPoint place = camera.toBuffer(getScreenPosition(&camera));
    platform::Matrix matrix;
    matrix.translate(corner.x, corner.y).scale(scaleX, scaleY);
    if (globalAngle != 0) matrix.rotate(ZelMath::toRadians(globalAngle));
    matrix.translate(place.x, place.y);
    const platform::DrawOptions options{
        .alpha = _alpha, .blend = blend, .smoothing = smoothing, .snap = quickDraw};
    camera.draw(_tinted ? _tinted : _picture, matrix, options);
}
