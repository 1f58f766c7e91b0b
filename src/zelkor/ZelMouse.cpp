/*
 * Turns the platform's pointer and wheel events into a state that holds still for a frame, and
 * runs the custom cursor and the context menu. `init` has to come first, as it gives the buttons
 * their stage and subscribes to the wheel. Events then arrive between frames, and `update` places
 * the pointer and ages what they left. Menu captions link two lists, the visible items and their
 * handlers, which have to change together.
 */
#include "zelkor/ZelMouse.h"

#include "zelkor/ZelActor.h"
#include "zelkor/ZelCamera.h"
#include "zelkor/ZelG.h"
#include "zelkor/Zelkor.h"

void ZelMouse::init(platform::Stage& stage) {
    ZelG::zelkor()->contextMenu = contextMenu;
    for (ZelMouseButton* button : {&leftButton, &middleButton, &rightButton}) button->init(stage);
    // Only after the loop above, because a button without a stage cannot be enabled.
    leftButton.setEnabled(true);
    _wheel = stage.wheel.subscribe([this](int delta) { onMouseWheel(delta); });
}

// Without a current camera the view and world positions keep their last values, while the cursor,
// buttons and wheel still move on. Scroll is subtracted: at 100 on the view with a scroll of -250,
// the world x is 350.
void ZelMouse::update(int stageX, int stageY) {
    _globalScreenPos.set(stageX, stageY);
    updateCursor();
    if (ZelG::camera) {
        const ZelPoint onView = getScreenPosition();
        screenX = toInt(onView.x);
        screenY = toInt(onView.y);
        set(screenX - ZelG::camera->scroll.x, screenY - ZelG::camera->scroll.y);
    }
    updateButtons();
    updateWheel();
}

void ZelMouse::draw() {
    if (!cursor || !cursor->exists || !cursor->visible) return;
    cursor->updateBounds();
    ZelG::cameras.forEach([this](ZelCamera& camera) { cursor->drawActor(camera); });
}

// Clears what the buttons and wheel report but leaves their subscriptions, so an enabled button
// stays enabled.
void ZelMouse::reset() {
    for (ZelMouseButton* button : {&leftButton, &middleButton, &rightButton}) button->reset();
    _currentWheel = _lastWheel = 0;
}

// Undoes the camera's offset before its zoom: a stage x of 330 with the camera at 10 and a zoom of
// 2 gives 320 / 2 = 160. With no camera at all it is the stage position.
ZelPoint ZelMouse::getScreenPosition(const ZelCamera* camera) const {
    if (!camera) camera = ZelG::camera.get();
    if (!camera) return _globalScreenPos;
    return ZelPoint{_globalScreenPos.x - camera->x, _globalScreenPos.y - camera->y}.divide(camera->zoom());
}

ZelPoint ZelMouse::getWorldPosition(const ZelCamera* camera) const {
    if (!camera) camera = ZelG::camera.get();
    const ZelRect view = camera ? camera->view() : ZelRect{};
    return getScreenPosition(camera).incrementPoint({view.x, view.y});
}

// Later calls add to the same actor and replace the offset, but `defCursorAnim` stays that of the
// first.
void ZelMouse::makeCursor(std::string_view animKey, int offsetX, int offsetY) {
    if (cursor) {
        cursor->addAnimationFromCache(animKey, {}, false);
    } else {
        cursor = std::make_shared<ZelActor>(animKey);
        cursor->setScrolled(false);
        cursor->cameras = std::make_shared<ZelCameraList>();  // It must not point at itself.
        defCursorAnim = animKey;
    }
    _cursorOffset.set(offsetX, offsetY);
}

void ZelMouse::show() {
    if (cursor) cursor->revive();
}

void ZelMouse::hide() {
    if (cursor) cursor->kill();
}

void ZelMouse::changeCursor(std::string_view animKey) {
    if (animKey.empty()) animKey = defCursorAnim;
    if (cursor && !animKey.empty()) cursor->switchAnimation(animKey);
}

void ZelMouse::addMenuItem(std::string caption, std::function<void()> handler, bool enabled) {
    // Equal keys in a multimap keep their order of insertion, so `lower_bound` finds the oldest
    // handler.
    _menuHandlers.emplace(caption, std::move(handler));
    contextMenu->customItems.push_back({caption, enabled, nullptr});
    bindMenuItems(caption);
}

// Takes away one item and the oldest handler, then binds the rest anew. If "Save" was added with A
// and then B, both items run A; after one removal the item that is left runs B.
void ZelMouse::removeMenuItem(std::string caption) {
    auto& items = contextMenu->customItems;
    const auto item = std::ranges::find(items, caption, &platform::ContextMenu::Item::caption);
    if (item != items.end()) items.erase(item);
    // Erased by iterator, since erasing by key would drop the handlers of every item with this
    // caption.
    if (_menuHandlers.contains(caption)) _menuHandlers.erase(_menuHandlers.lower_bound(caption));
    bindMenuItems(caption);
}

void ZelMouse::enableMenuItem(std::string_view caption, bool enabled) {
    for (auto& item : contextMenu->customItems) {
        if (item.caption == caption) item.enabled = enabled;
    }
}

void ZelMouse::clearContextMenu() {
    contextMenu->customItems.clear();
    _menuHandlers.clear();
}

void ZelMouse::bindMenuItems(const std::string& caption) {
    if (!_menuHandlers.contains(caption)) return;
    for (auto& item : contextMenu->customItems) {
        if (item.caption == caption) item.onSelect = _menuHandlers.lower_bound(caption)->second;
    }
}

void ZelMouse::updateCursor() {
    if (!cursor || !cursor->exists || !cursor->active) return;
    cursor->update();
    // Written after the cursor's own update, so that the pointer has the last word on its place.
    cursor->globalX = _globalScreenPos.x + _cursorOffset.x;
    cursor->globalY = _globalScreenPos.y + _cursorOffset.y;
}

void ZelMouse::updateButtons() {
    for (ZelMouseButton* button : {&leftButton, &middleButton, &rightButton}) button->update();
}

// From rest a turn up sets 2. The first update only records it, the second makes it 1 and the
// third 0, so it shows for two frames.
void ZelMouse::updateWheel() {
    // A state that has shown for a frame moves one step toward rest: 2, 1, 0 or -2, -1, 0.
    if (std::abs(_lastWheel) == std::abs(_currentWheel)) _currentWheel /= 2;
    _lastWheel = _currentWheel;
}

void ZelMouse::onMouseWheel(int delta) {
    wheelDelta = delta;
    _currentWheel = (delta > 0 ? 1 : -1) * (_currentWheel > 0 ? 1 : 2);
}
