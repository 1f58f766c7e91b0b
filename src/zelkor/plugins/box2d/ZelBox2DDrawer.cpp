/*
 * Paints the engine's debug picture into a display shape that can lie over a camera. `redraw`
 * lends a `Pen` to the world for one drawing call, and the engine calls it back with figures in
 * metres, which it scales to pixels. `setCamera` places the drawer in the display and `update`
 * keeps it in line with the scroll. Neither the manager nor the camera is kept alive from here, so
 * both are looked up at each use and may be gone.
 */
#include "zelkor/plugins/box2d/ZelBox2DDrawer.h"

#include "zelkor/ZelCamera.h"
#include "zelkor/ZelG.h"
#include "zelkor/ZelMath.h"
#include "zelkor/plugins/box2d/ZelBox2DEngine.h"
#include "zelkor/plugins/box2d/ZelBox2DManager.h"

namespace {

constexpr double FILL_ALPHA = 0.1;
constexpr double LINE_THICKNESS = 1;
constexpr float AXIS_LENGTH = 0.4F;  ///< Metres.

platform::Argb toArgb(const b2Color& color, double alpha) {
    // Maps a share from 0 to 1 onto a byte, so 0.5 becomes 128. Nothing is clamped: a share well
    // above 1 would spill into the neighbouring channel.
    const auto channel = [](double share) { return static_cast<platform::Argb>(toInt(share * 255 + 0.5)); };
    return channel(alpha) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

platform::Shape::Style outlined(const b2Color& color) {
    // A fill of 0 has no alpha, so only the line shows.
    return {0, toArgb(color, 1), LINE_THICKNESS};
}

platform::Shape::Style filled(const b2Color& color) {
    return {toArgb(color, FILL_ALPHA), toArgb(color, 1), LINE_THICKNESS};
}

/// Takes the engine's figures, in metres, into a picture in world pixels.
class Pen : public b2Draw {
public:
    Pen(platform::Shape& picture, double scale) : _picture(picture), _scale(scale) {}

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override {
        _picture.drawPolygon(toPoints(vertices, count), outlined(color));
    }
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override {
        _picture.drawPolygon(toPoints(vertices, count), filled(color));
    }
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override {
        _picture.drawCircle(toPoint(centre), radius * _scale, outlined(color));
    }
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                         const b2Color& color) override {
        _picture.drawCircle(toPoint(centre), radius * _scale, filled(color));
        // The spoke from centre to rim shows how far the circle is turned.
        DrawSegment(centre, centre + radius * axis, color);
    }
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override {
        _picture.drawPolyline(std::array{toPoint(from), toPoint(to)}, outlined(color));
    }
    void DrawTransform(const b2Transform& frame) override {
        // The body's own x axis is red and its y axis green.
        DrawSegment(frame.p, frame.p + AXIS_LENGTH * frame.q.GetXAxis(), {1, 0, 0});
        DrawSegment(frame.p, frame.p + AXIS_LENGTH * frame.q.GetYAxis(), {0, 1, 0});
    }
    void DrawPoint(const b2Vec2& point, float pixels, const b2Color& color) override {
        // The size is a diameter already in pixels, so it is halved but not scaled: 5 gives a
        // radius of 2.5 at any scale.
        _picture.drawCircle(toPoint(point), pixels / 2, filled(color));
    }

private:
    platform::Point toPoint(b2Vec2 metres) const { return {metres.x * _scale, metres.y * _scale}; }

    std::vector<platform::Point> toPoints(const b2Vec2* vertices, int count) const {
        std::vector<platform::Point> points;
        for (const b2Vec2& vertex : std::span(vertices, count)) points.push_back(toPoint(vertex));
        return points;
    }

    // A reference, so a pen must not outlive its picture.
    platform::Shape& _picture;
    double _scale;
};

}  // namespace

ZelBox2DDrawer::ZelBox2DDrawer(ZelBox2DManager& manager) {
    if (manager.box2dWorld()) {
        // Left empty otherwise, which makes `redraw` stop after clearing.
        _manager = manager.watch();
    } else {
        ZelG::log("Warning: Can't to initialize ZelBox2DDrawer. The Box2D world is not initialized.",
                  "error");
    }
}

void ZelBox2DDrawer::destroy() {
    _camera.reset();
    _manager.reset();
    removeFromParent();
}

void ZelBox2DDrawer::redraw() {
    // Cleared before the checks, so the last picture does not stay on screen once the world is
    // gone.
    _picture->clear();
    const ZelBox2DManager* manager = _manager.get();
    b2World* world = manager ? manager->box2dWorld() : nullptr;
    if (!world) return;

    Pen pen(*_picture, manager->scale);
    if (drawShapes) pen.AppendFlags(b2Draw::e_shapeBit);
    if (drawJoints) pen.AppendFlags(b2Draw::e_jointBit);
    if (drawAABB) pen.AppendFlags(b2Draw::e_aabbBit);
    if (drawPairs) pen.AppendFlags(b2Draw::e_pairBit);
    if (drawCenterOfMass) pen.AppendFlags(b2Draw::e_centerOfMassBit);
    world->SetDebugDraw(&pen);
    world->DebugDraw();
    // The pen dies with this call, so the world must let go of its pointer first.
    world->SetDebugDraw(nullptr);
}

void ZelBox2DDrawer::update() {
    const auto followed = camera();
    if (!followed) return;
    // The scroll less half the screen: a scroll of 800 with a half width of 400 puts the drawer at
    // 400.
    x = followed->scroll.x - ZelG::widthHalf;
    y = followed->scroll.y - ZelG::heightHalf;
}

void ZelBox2DDrawer::setCamera(const std::shared_ptr<ZelCamera>& next) {
    if (next == camera()) return;
    // The parent may be the only owner, and leaving it would then free the drawer in the middle of
    // this method. Throws if no `shared_ptr` owns it.
    const auto self = shared_from_this();
    removeFromParent();
    // A null camera, or one without a screen sprite, leaves the drawer off the display.
    if (next && next->screenSprite()) next->screenSprite()->addChild(self);
    update();
    _camera = next;
}
