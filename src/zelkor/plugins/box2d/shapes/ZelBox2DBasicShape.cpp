/*
 * Turns a shape's settings into the fixture definition that a body builds from. getFixtureDef
 * records the body as owner and fills the definition; later changes reach updateShapes, which has
 * that owner build its shapes again. Until the first getFixtureDef there is no owner, and changes
 * are only stored.
 */
#include "zelkor/plugins/box2d/shapes/ZelBox2DBasicShape.h"

#include "zelkor/ZelG.h"
#include "zelkor/plugins/box2d/ZelBox2DBody.h"
#include "zelkor/plugins/box2d/ZelBox2DEngine.h"
#include "zelkor/plugins/box2d/ZelBox2DManager.h"

namespace {

/// The engine takes the inertia about the centre as a difference of floats, and aborts when rounding leaves
/// none: that is a speck far from its body's origin.
bool canBeWeighed(const b2PolygonShape& outline) {
    // ComputeMass gives the inertia about the body's origin; subtracting mass times squared
    // distance leaves that about the centre. For a 0.1 metre square, the share left is about
    // 1.7e-5 at 10 metres, which passes, and 1.7e-7 at 100 metres, below the limit of about
    // 1.9e-6.
    b2MassData data;
    outline.ComputeMass(&data, 1);
    return data.I - data.mass * b2Dot(data.center, data.center) > 16 * b2_epsilon * data.I;
}

}  // namespace

struct ZelBox2DBasicShape::Fixture {
    b2FixtureDef definition;
    b2PolygonShape outline;
};

ZelBox2DBasicShape::ZelBox2DBasicShape() : _fixture(std::make_unique<Fixture>()) {}

ZelBox2DBasicShape::~ZelBox2DBasicShape() = default;

void ZelBox2DBasicShape::destroy() {
    _owner.reset();
    _fixture.reset();
}

const b2FixtureDef* ZelBox2DBasicShape::getFixtureDef(ZelBox2DBody& body) {
    if (!_fixture || !body.manager()) return nullptr;
    // Set before the outline is tested, so that correcting a refused shape still rebuilds the
    // body.
    _owner = body.watch();
    if (!makeOutline(_fixture->outline, body.manager()->scale)) return nullptr;

    const bool hasMass = body.box2dBody() && body.box2dBody()->GetType() == b2_dynamicBody;
    if (hasMass && !canBeWeighed(_fixture->outline)) {
        ZelG::log("Warning: Can't to create shape. It is too small for its distance from the body.", "error");
        return nullptr;
    }

    b2FixtureDef& definition = _fixture->definition;
    definition.shape = &_fixture->outline;
    definition.density = static_cast<float>(std::max(0.0, density()));
    definition.friction = static_cast<float>(friction());
    definition.restitution = static_cast<float>(restitution());
    definition.isSensor = isSensor();
    setActor(definition.userData, &body);
    definition.filter.groupIndex = static_cast<int16>(body.groupIndex());
    // Only the low 16 bits survive: the flag 1 << 16 becomes category 0, which no mask matches.
    if (const auto& flag = body.collisionFlag())
        definition.filter.categoryBits = static_cast<uint16>(flag->bits());
    if (const auto& mask = body.collidesWithFlags())
        definition.filter.maskBits = static_cast<uint16>(mask->bits());
    return &definition;
}

void ZelBox2DBasicShape::endChange() {
    _allowRebuild = true;
    updateShapes();
}

void ZelBox2DBasicShape::updateShapes() {
    ZelBox2DBody* owner = _owner.get();
    if (_allowRebuild && owner) owner->buildShapes();
}

bool ZelBox2DBasicShape::hasArea(std::span<const b2Vec2> points) {
    if (points.empty() || !std::ranges::all_of(points, &b2Vec2::IsValid)) return false;
    const b2Vec2 start = points.front();
    // Takes the point farthest from the first as a line, then looks for one that stands off it by
    // more than b2_linearSlop. Points that all coincide give a zero span, and 0 > 0 fails.
    const b2Vec2 span = std::ranges::max(points, {}, [&](b2Vec2 p) { return b2Distance(start, p); }) - start;
    return std::ranges::any_of(points, [&](b2Vec2 point) {
        return std::abs(b2Cross(span, point - start)) > b2_linearSlop * span.Length();
    });
}
