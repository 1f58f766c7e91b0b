/*
 * Turns the pointer's state into a frame, a label position, a cursor and sounds. Each `update`
 * polls the pointer through the camera, whose handlers change the flags, and `updateVisualStatus`
 * then derives the status from `_over`, `_down` and `_selected`. `_iChangeCursor` remembers that
 * this button put up the hand, so that it takes back only its own.
 */
#include "zelkor/ZelButton.h"

#include "platform/display/Stage.h"
#include "zelkor/ZelG.h"
#include "zelkor/ZelLabel.h"
#include "zelkor/ZelSoundManager.h"

ZelButton::ZelButton()
    : ZelClickable(typeOf<ZelButton>(), defOverCursorAnim, defDownCursorAnim), camera(ZelG::camera) {}

ZelButton::ZelButton(std::string_view cacheKey, double atX, double atY) : ZelButton() {
    addAnimationFromCache(cacheKey);
    ZelEntity::reset(atX, atY);
}

ZelButton::~ZelButton() {
    // A state that is left frees its buttons without destroying them.
    if (_iChangeCursor && ZelG::stage) showHand(false);
}

std::shared_ptr<ZelButton> ZelButton::makeButton(std::string_view cacheKey,
                                                 std::optional<std::string_view> text,
                                                 const std::shared_ptr<ZelLabel>& label, bool isScrolled) {
    auto button = std::make_shared<ZelButton>(cacheKey);
    button->setScrolled(isScrolled);
    if (label) {
        if (text) label->setText(*text);
        label->setScrolled(isScrolled);
        button->label = button->add(label);
        button->updateLabel();
    }
    return button;
}

void ZelButton::destroy() {
    if (_iChangeCursor) showHand(false);
    _over = false;
    dropAnimations();
    ZelClickable::destroy();
}

void ZelButton::update() {
    updateButton();
    ZelEntity::update();
}

void ZelButton::setLabelPosition(ZelPoint position) {
    _labelPosition = position;
    updateLabel();
}

std::string ZelButton::text() const {
    return label ? label->text() : "";
}

void ZelButton::setText(std::string_view text) {
    if (label) label->setText(text);
    updateLabel();
}

void ZelButton::setSelected(bool selected) {
    _selected = _toggle && selected;
    updateVisualStatus();
}

void ZelButton::updateButton() {
    if (!camera) camera = ZelG::camera;
    if (camera && exists && getVisibility()) {
        pollPointer(*camera);
    } else if (_iChangeCursor) {
        // Once the button or an ancestor is hidden, polling stops and no `onMouseOut` can come
        // from it, so the hand is taken back here.
        showHand(false);
    }
    updateVisualStatus();
}

void ZelButton::updateVisualStatus() {
    // Pressed or selected outranks hovered, so a selected toggle keeps the DOWN frame under the
    // pointer.
    status = _down || _selected ? DOWN : _over ? OVER : NORMAL;
    switchFrame(status);
    updateLabel();
}

void ZelButton::updateLabel() {
    if (!label) return;
    // Only a real press sinks the label, not selection. With zero origin and shift, a button 30
    // high and a label 10 high give y = 10, or 11 while pressed with the default offset.
    const ZelPoint sunk = _down ? labelOffset : ZelPoint{};
    label->x = width * 0.5 - label->width * 0.5 + origin.x + _labelPosition.x + sunk.x;
    label->y = height * 0.5 - label->height * 0.5 + origin.y + _labelPosition.y + sunk.y;
}

bool ZelButton::getVisibility() const {
    for (const ZelEntity* entity = this; entity; entity = entity->parent) {
        if (!entity->visible) return false;
    }
    return true;
}

void ZelButton::onMouseOver() {
    // Read before the base handler can change `_over`, so that the sound marks the entry only.
    const bool entered = !_over;
    ZelClickable::onMouseOver();
    if (entered) ZelG::sounds->play(soundOver);
    if (_over && !_down && useSystemCursor && overCursorAnim.empty()) showHand(true);
}

void ZelButton::onMouseOut() {
    ZelClickable::onMouseOut();
    // A pressed button keeps the hand when the pointer slides off; `endPress` removes it if the
    // release happens outside.
    if (!_down && useSystemCursor) showHand(false);
    ZelG::sounds->play(soundOut);
}

void ZelButton::endPress() {
    // Taken before the base call ends the press. A release outside neither clicks nor toggles.
    const bool clicked = _over && _down;
    if (_toggle && _over) _selected = !_selected;
    if (!_over && _iChangeCursor) showHand(false);
    ZelClickable::endPress();
    if (clicked) ZelG::sounds->play(soundClick);
}

void ZelButton::switchFrame(double frame) {
    // In a two-frame animation frame 2 is no hover look, so OVER shows frame 1. DOWN is still
    // passed on as 3.
    const bool lacksOverLook = animation() && animation()->totalFrames == 2;
    ZelAnimated::switchFrame(lacksOverLook && frame == double{OVER} ? double{NORMAL} : frame);
}

void ZelButton::resetHelpers() {
    updateBounds();
    updateVisualStatus();
}

std::string ZelButton::missingAnimationMessage(const std::string& key) const {
    return "Missing button animation \"" + key + "\".";
}

void ZelButton::showHand(bool shown) {
    _iChangeCursor = shown;
    ZelG::stage->cursor = shown ? platform::CursorShape::HAND : platform::CursorShape::AUTO;
}
