/*
 * Composes what is drawn through it with the current animation frame into one picture. A pass runs
 * from `beginDraw` through `draw` to `endDraw`, and needs the buffer that `resetHelpers` makes for
 * the animation. `calcFrame` only picks the frame's pixels and offset; the composing waits for
 * `endDraw`.
 */
#include "zelkor/ZelMask.h"

#include "platform/graphics/PackedBitmap.h"
#include "zelkor/ZelEntity.h"

ZelMask::ZelMask() : eventComplete{typeOf<ZelMask>()} {}

void ZelMask::destroy() {
    dropAnimations();
    eventComplete.destroy();
    _pixels.reset();
    _shown.reset();
    _shownFrame.reset();
}

void ZelMask::update() {
    updateAnimation();
}

void ZelMask::updatePosition(const ZelEntity& entity, const ZelCamera& camera) {
    const ZelPoint place = entity.getScreenPosition(&camera);
    globalX = place.x + x + origin.x;
    globalY = place.y + y + origin.y;
}

void ZelMask::beginDraw() {
    _drawn.begin(fillBackground ? std::optional(backgroundColor) : std::nullopt);
}

void ZelMask::draw(std::shared_ptr<const platform::PackedBitmap> picture, const platform::Matrix& matrix,
                   const platform::DrawOptions& options) {
    _drawn.draw(*buffer, std::move(picture), matrix, options);
}

platform::Bitmap& ZelMask::openBuffer() {
    // Queued draws are carried out first, so that what the caller paints lands on top of them.
    _drawn.flush(*buffer);
    return *buffer;
}

std::shared_ptr<const platform::PackedBitmap> ZelMask::endDraw() {
    const auto damage = _drawn.end(*buffer);
    if (!_pixels) return nullptr;
    // The last picture serves again only if nothing drawn has changed and the frame is the same
    // one; without a known damage area it is composed anew.
    if (damage && damage->isEmpty() && _pixels == _shownFrame) return _shown;

    const platform::PixelRect area = _pixels->rect();
    if (!_backendBuffer || _backendBuffer->rect() != area) _backendBuffer.emplace(area.width, area.height);
    _backendBuffer->copy(*_pixels, 0, 0);
    _backendBuffer->merge(*buffer, area, 0, 0, {.alpha = 0});
    _shown = std::make_shared<const platform::PackedBitmap>(*_backendBuffer);
    _shownFrame = _pixels;
    return _shown;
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
    // Animations of equal size share the buffer, so switching between them allocates nothing here.
    if (buffer && buffer->rect() == room) return;
    buffer.emplace(room.width, room.height);
    // What the draw list drew last went with the buffer before.
    _drawn = {};
}

void ZelMask::animComplete() {
    ZelTimeline::animComplete();
    // Listeners are told after the base class has done its part.
    eventComplete.dispatch(this);
}

std::string ZelMask::missingAnimationMessage(const std::string& key) const {
    return "ZelMask: Missing animation '" + key + "'.";
}
