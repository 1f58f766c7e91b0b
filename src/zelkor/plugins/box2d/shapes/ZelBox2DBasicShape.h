#pragma once

#include <memory>
#include <span>
#include <utility>

#include "zelkor/ZelMath.h"
#include "zelkor/plugins/box2d/ZelBox2DLifeline.h"

struct b2FixtureDef;
struct b2Vec2;
class b2PolygonShape;
class ZelBox2DBody;

/// One fixture of one body, in pixels. Once the body has built it, every change builds the body anew.
class ZelBox2DBasicShape {
public:
    ZelBox2DBasicShape();
    virtual ~ZelBox2DBasicShape();

    /// It stays readable, but gives no fixture any more.
    virtual void destroy();
    /// Makes that body its owner. Null, with a warning, for an outline that the engine cannot take.
    const b2FixtureDef* getFixtureDef(ZelBox2DBody& body);

    /// The changes between the two build the body once, at the end.
    void beginChange() { _allowRebuild = false; }
    void endChange();

    /// A sensor reports contacts but stops nothing.
    bool isSensor() const { return _settings.isSensor; }
    void setIsSensor(bool sensor) { change(_settings.isSensor, sensor); }
    /// Kilograms a square metre; less than none weighs as none.
    double density() const { return _settings.density; }
    void setDensity(double density) { change(_settings.density, density); }
    double friction() const { return _settings.friction; }
    void setFriction(double friction) { change(_settings.friction, friction); }
    double restitution() const { return _settings.restitution; }
    void setRestitution(double restitution) { change(_settings.restitution, restitution); }

    /// Where a box lies on its body, and how it is turned, in radians. A polygon heeds none of them.
    double x() const { return _settings.x; }
    void setX(double x) { change(_settings.x, x); }
    double y() const { return _settings.y; }
    void setY(double y) { change(_settings.y, y); }
    double angle() const { return _angle; }
    void setAngle(double radians) { change(_angle, radians); }
    double angleDeg() const { return ZelMath::toDegrees(_angle); }
    void setAngleDeg(double degrees) { setAngle(ZelMath::toRadians(degrees)); }

protected:
    /// Writes the outline in metres, or warns and answers false. The base has none.
    virtual bool makeOutline(b2PolygonShape& /*outline*/, double /*scale*/) const { return false; }
    /// Whether the points are numbers and stand clear of one line.
    static bool hasArea(std::span<const b2Vec2> points);

    void updateShapes();
    /// Takes over all but the outline and the angle, and builds nothing.
    void copySettings(const ZelBox2DBasicShape& other) { _settings = other._settings; }

    template <class T>
    void change(T& field, T value) {
        if (std::exchange(field, value) != value) updateShapes();
    }

    double _angle = 0;

private:
    struct Settings {
        double density = 1, friction = 0.3, restitution = 0.2;
        bool isSensor = false;
        double x = 0, y = 0;
    };
    struct Fixture;

    Settings _settings;
    std::unique_ptr<Fixture> _fixture;  ///< Null once destroyed.
    ZelBox2DUnowned<ZelBox2DBody> _owner;
    bool _allowRebuild = true;
};
