#include "zelkor/ZelDrawable.h"

#include <type_traits>

#include "zelkor/ZelCamera.h"
#include "zelkor/utils/ZelColor.h"

template <class Use>
void ZelDrawable::withPicture(Use use) const {
    std::visit(
        [&](const auto& picture) {
            if (picture) use(*picture);
        },
        _picture);
}

void ZelDrawable::setTint(platform::Argb color) {
    color &= NO_TINT;
    if (color == _color) return;
    _color = color;
    refreshTint();
}

void ZelDrawable::destroy() {
    showPicture(std::shared_ptr<const platform::Bitmap>());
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

    const ZelPoint upright = ZelMath::rotateDeg(worldX - globalX, worldY - globalY, 0, 0, -globalAngle);
    const ZelPoint corner = cornerOffset();
    platform::Argb pixel = 0;
    withPicture([&](const auto& picture) {
        pixel = picture.pixel(toInt(ZelMath::floor(upright.x / scaleX - corner.x)),
                              toInt(ZelMath::floor(upright.y / scaleY - corner.y)));
    });
    return ZelColor::extractAlpha(pixel) * _alpha >= 0.5;
}

void ZelDrawable::showPicture(std::shared_ptr<const platform::Bitmap> picture) {
    _picture = std::move(picture);
    refreshTint();
}

void ZelDrawable::showPicture(std::shared_ptr<const platform::PackedBitmap> picture) {
    _picture = std::move(picture);
    refreshTint();
}

bool ZelDrawable::hasPicture() const {
    return std::visit([](const auto& picture) { return picture != nullptr; }, _picture);
}

void ZelDrawable::refreshTint() {
    if (!hasPicture() || _color == NO_TINT) {
        _buffer.reset();
        _tinted.reset();
        return;
    }
    withPicture([&](const auto& picture) { tintCopy(picture); });
}

template <class Picture>
void ZelDrawable::tintCopy(const Picture& picture) {
    const platform::PixelRect room = _buffer ? _buffer->rect() : platform::PixelRect{};
    if (room.width < picture.width() || room.height < picture.height()) {
        _buffer.emplace(std::max(room.width, picture.width()), std::max(room.height, picture.height()));
    } else {
        _buffer->fill(room, 0);
    }

    constexpr double PER_LEVEL = 0.00392;
    if constexpr (std::is_same_v<Picture, platform::Bitmap>) {
        _buffer->copy(picture, picture.rect(), 0, 0);
    } else {
        _buffer->copy(picture, 0, 0);
    }
    _buffer->colorTransform(
        picture.rect(), {ZelColor::extractRed(_color) * PER_LEVEL, ZelColor::extractGreen(_color) * PER_LEVEL,
                         ZelColor::extractBlue(_color) * PER_LEVEL, 1});
    _tinted = std::make_shared<const platform::PackedBitmap>(*_buffer);
}

void ZelDrawable::drawPicture(ZelCamera& camera) const {
    ++NUM_OF_VISIBLE;
    if (!hasPicture() || !camera.hasBuffer() || !onScreen(&camera)) return;
    ++NUM_ON_SCREEN;

    const ZelPoint corner = cornerOffset();
    const ZelPoint place = camera.toBuffer(getScreenPosition(&camera));
    platform::Matrix matrix;
    matrix.translate(corner.x, corner.y).scale(scaleX, scaleY);
    if (globalAngle != 0) matrix.rotate(ZelMath::toRadians(globalAngle));
    matrix.translate(place.x, place.y);
    const platform::DrawOptions options{
        .alpha = _alpha, .blend = blend, .smoothing = smoothing, .snap = quickDraw};
    if (_tinted) return camera.draw(_tinted, matrix, options);
    if (const auto* packed = std::get_if<std::shared_ptr<const platform::PackedBitmap>>(&_picture))
        return camera.draw(*packed, matrix, options);
    camera.draw(*std::get<std::shared_ptr<const platform::Bitmap>>(_picture), matrix, options);
}
