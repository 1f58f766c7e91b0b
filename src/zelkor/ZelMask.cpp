#include "zelkor/ZelMask.h"

#include "zelkor/ZelEntity.h"

ZelMask::ZelMask() : eventComplete{typeOf<ZelMask>()} {}

void ZelMask::destroy() {
    dropAnimations();
    eventComplete.destroy();
    _pixels.reset();
}

void ZelMask::update() {
    updateAnimation();
    if (fillBackground && _pixels) buffer->fill(_pixels->rect(), backgroundColor);
}

void ZelMask::updatePosition(const ZelEntity& entity, const ZelCamera& camera) {
    const ZelPoint place = entity.getScreenPosition(&camera);
    globalX = place.x + x + origin.x;
    globalY = place.y + y + origin.y;
}

void ZelMask::drawTo(platform::Bitmap& target) {
    if (!_pixels) return;
    const platform::PixelRect area = _pixels->rect();
    _backendBuffer->copy(*_pixels, 0, 0);
    _backendBuffer->merge(*buffer, area, 0, 0, {.alpha = 0});
    target.blend(*_backendBuffer, area, toInt(ZelMath::floor(globalX + 0.5)),
                 toInt(ZelMath::floor(globalY + 0.5)));
}

void ZelMask::calcFrame(int index) {
    origin.set(animation()->offsetX[index], animation()->offsetY[index]);
    _pixels = animation()->frames[index];
    width = _pixels->width();
    height = _pixels->height();
}

void ZelMask::resetHelpers() {
    ZelTimeline::resetHelpers();
    const platform::PixelRect room{0, 0, animation()->width, animation()->height};
    if (buffer && buffer->rect() == room) return;
    buffer.emplace(room.width, room.height);
    _backendBuffer.emplace(room.width, room.height);
}

void ZelMask::animComplete() {
    ZelTimeline::animComplete();
    eventComplete.dispatch(this);
}

std::string ZelMask::missingAnimationMessage(const std::string& key) const {
    return "ZelMask: Missing animation '" + key + "'.";
}
