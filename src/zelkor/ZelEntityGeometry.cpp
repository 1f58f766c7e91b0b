// Where an entity is: its motion, its corners, and its place on a camera.
#include "zelkor/ZelCamera.h"
#include "zelkor/ZelEntity.h"
#include "zelkor/ZelG.h"
#include "zelkor/debug/ZelDrawer.h"
#include "zelkor/utils/ZelColor.h"

namespace {

/// Brings the velocity to the end of the frame, and gives the way gone at the mean of the old and the new.
double advance(double& velocity, double acceleration, double drag, double max) {
    // `calcVelocity` gives the velocity at the end of the frame; half of the change is added
    // before the way is measured and half after. If it takes 100 to 110 and the frame counts 0.02
    // s, the way is 105 * 0.02 = 2.1 and the velocity ends at 110.
    const double halfChange = (ZelMath::calcVelocity(velocity, acceleration, drag, max) - velocity) * 0.5;
    velocity += halfChange;
    const double way = velocity * ZelG::elapsed;
    velocity += halfChange;
    return way;
}

}  // namespace

void ZelEntity::reset(double newX, double newY, double newAngle) {
    x = newX;
    y = newY;
    angle = newAngle;
    // The parent's rotation turns the place only with the next update.
    globalX = parent ? parent->globalX + x : x;
    globalY = parent ? parent->globalY + y : y;
    globalAngle = parent ? parent->globalAngle + angle : angle;

    // The children hang on the global place set just above, so they follow it; those that do not
    // exist are skipped.
    children.forEach([this](ZelEntity& child) {
        if (child.exists) locateChild(child);
    });
    updateBounds();
}

// Turns the local place about the parent's origin, then shifts it by the parent's place. Under a
// parent at (100, 50) turned by 180 degrees, a local (10, 0) lands at (90, 50).
void ZelEntity::locate(double parentX, double parentY, double parentAngle) {
    const ZelPoint turned = ZelMath::rotateDeg(x, y, 0, 0, parentAngle);
    globalX = parentX + turned.x;
    globalY = parentY + turned.y;
    globalAngle = parentAngle + angle;
}

void ZelEntity::updateMotion() {
    if (!moves) return;
    angle = ZelMath::normAngleDeg(
        angle + advance(angularVelocity, angularAcceleration, angularDrag, maxAngularVelocity));
    x += advance(velocity.x, acceleration.x, drag.x, maxVelocity.x);
    y += advance(velocity.y, acceleration.y, drag.y, maxVelocity.y);
    if (parent) parent->locateChild(*this);
}

void ZelEntity::updateBounds() {
    const bool moved = !_old.position.equal(globalX, globalY);
    // The global angle is compared, so a turn of the parent alone also counts as a change of
    // shape.
    const bool reshaped = !_old.size.equal(width, height) || !_old.scale.equal(scaleX, scaleY) ||
                          _old.corner != cornerOffset() || _old.angle != globalAngle;
    if (!moved && !reshaped) return;

    if (globalAngle == 0) {
        calcBounds();
    } else if (reshaped) {
        rotateBounds();
    } else {
        moveBounds();
    }
    // `moveBounds` measures its shift from the old place, so the new one may be saved only after
    // it.
    saveOldPosition();
}

// Lays out the corners without rotation: top left, top right, bottom right, bottom left. With
// `globalX` 100, a corner offset of -8, a width of 16 and a scale of 2, they run from 84 to 116.
void ZelEntity::calcBounds() {
    const ZelPoint corner = cornerOffset();
    const double left = globalX + corner.x * scaleX;
    const double top = globalY + corner.y * scaleY;
    const double right = left + width * scaleX;
    const double bottom = top + height * scaleY;
    vertices = {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    invertVertices();
    bounds.set(vertices[0].x, vertices[0].y, vertices[2].x - vertices[0].x, vertices[2].y - vertices[0].y);
}

// A negative scale swaps left with right or top with bottom. Reordering makes the first corner the
// top left and the third the bottom right again, so `calcBounds` gets no negative size from a
// mirrored entity.
void ZelEntity::invertVertices() {
    if (scaleX < 0) vertices = {vertices[1], vertices[0], vertices[3], vertices[2]};
    if (scaleY < 0) std::ranges::reverse(vertices);
}

void ZelEntity::moveBounds() {
    const ZelPoint shift{globalX - _old.position.x, globalY - _old.position.y};
    bounds.x += shift.x;
    bounds.y += shift.y;
    for (ZelPoint& vertex : vertices) vertex.incrementPoint(shift);
}

void ZelEntity::rotateBounds() {
    // The corners must be laid out unrotated first, or each call would turn those already turned.
    // The bounds then become the upright box around the result: a 10 by 10 square turned by 45
    // degrees gets one about 14.14 wide.
    calcBounds();
    for (ZelPoint& vertex : vertices)
        vertex = ZelMath::rotatePointDeg(vertex, {globalX, globalY}, globalAngle);
    const auto [leftmost, rightmost] = std::ranges::minmax(vertices, {}, &ZelPoint::x);
    const auto [highest, lowest] = std::ranges::minmax(vertices, {}, &ZelPoint::y);
    bounds.set(leftmost.x, highest.y, rightmost.x - leftmost.x, lowest.y - highest.y);
}

void ZelEntity::saveOldPosition() {
    _old = {{globalX, globalY}, {width, height}, {scaleX, scaleY}, cornerOffset(), globalAngle};
}

bool ZelEntity::hitTest(double worldX, double worldY, bool /*pixelTest*/) const {
    // A ray from the point to the right crosses the outline an odd number of times if it starts inside.
    bool inside = false;
    ZelPoint from = vertices.back();
    for (const ZelPoint& to : vertices) {
        // An edge counts only when its ends lie on different sides of the ray, so a level edge is
        // skipped and the division below never has a zero divisor.
        const bool spansRay = (to.y > worldY) != (from.y > worldY);
        if (spansRay && worldX < (from.x - to.x) * (worldY - to.y) / (from.y - to.y) + to.x) inside = !inside;
        from = to;
    }
    return inside;
}

bool ZelEntity::onScreen(const ZelCamera* camera) const {
    if (!camera) camera = ZelG::camera.get();
    return camera && bounds.intersectsRect(camera->view(_scrollFactor));
}

ZelPoint ZelEntity::toScreenPosition(double worldX, double worldY, const ZelCamera* camera) const {
    if (!camera) camera = ZelG::camera.get();
    const ZelPoint scroll = camera ? camera->scroll : ZelPoint{};
    // With a scroll of -40 and a factor of 0.5, a world x of 100 shows at 80; without a camera the
    // place comes back unchanged.
    return {worldX + scroll.x * _scrollFactor.x, worldY + scroll.y * _scrollFactor.y};
}

void ZelEntity::setScrolled(bool scrolled) {
    setScrollFactorX(scrolled ? 1 : 0);
    setScrollFactorY(scrolled ? 1 : 0);
}

void ZelEntity::setScrollFactor(double ZelPoint::*axis, double factor) {
    // An equal factor ends the walk here, so children that were given another one keep it.
    if (_scrollFactor.*axis == factor) return;
    _scrollFactor.*axis = factor;
    children.forEach([=](ZelEntity& child) { child.setScrollFactor(axis, factor); });
}

void ZelEntity::debugDraw(ZelCamera& camera) {
    if (!ZelG::debugDraw) return;

    if (ZelDrawer::showBorders) {
        // The pen starts at the last corner, so that four lines close the outline.
        const ZelPoint start = toScreenPosition(vertices.back().x, vertices.back().y, &camera);
        ZelDrawer::moveTo(toInt(start.x), toInt(start.y));
        for (const ZelPoint& vertex : vertices) {
            const ZelPoint corner = toScreenPosition(vertex.x, vertex.y, &camera);
            ZelDrawer::lineTo(toInt(corner.x), toInt(corner.y), ZelColor::LIME);
        }
    }
    if (ZelDrawer::showBounds) {
        const ZelPoint corner = toScreenPosition(bounds.x, bounds.y, &camera);
        ZelDrawer::drawRect(toInt(corner.x), toInt(corner.y), toInt(bounds.width), toInt(bounds.height),
                            ZelColor::FUCHSIA);
    }
    if (ZelDrawer::showAxis) {
        const ZelPoint place = getScreenPosition(&camera);
        ZelDrawer::drawAxis(toInt(place.x), toInt(place.y), ZelColor::AQUA);
    }
    children.forEach([&](ZelEntity& child) {
        if (child.exists && child.visible && child.allowDebugDraw) child.debugDraw(camera);
    });
}
