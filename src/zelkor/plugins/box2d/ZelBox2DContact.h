#pragma once

#include <memory>

#include "zelkor/ZelObject.h"

class b2Contact;
class b2Fixture;
class ZelBox2DBody;

/// One report about two fixtures. It is emptied and used again once the handlers have returned, so a handler
/// that wants to keep it takes a copy. It owns nothing that it points to.
class ZelBox2DContact : public ZelObject {
public:
    static constexpr int MAX_CACHE_CAPACITY = 100;

    explicit ZelBox2DContact(b2Contact* contact = nullptr);

    /// Either is null when its fixture has no actor, as when that is being freed.
    ZelBox2DBody *collider = nullptr, *collidee = nullptr;
    b2Fixture *colliderFixture = nullptr, *collideeFixture = nullptr;
    double positionX = 0, positionY = 0;  ///< In world pixels.
    double impulse = 0;                   ///< The largest normal impulse; only after the solver has run.
    bool isTouching = false;
    bool isContinuous = false;  ///< Whether the engine sweeps the two, so that neither tunnels.
    bool isSensor = false;

    /// The record pooled last, or a new one.
    static std::unique_ptr<ZelBox2DContact> get();
    /// Pools the record, unless the pool is full.
    static void set(std::unique_ptr<ZelBox2DContact> record);
    static int numCacheItems();

    void setData(b2Contact& contact);
    void resetData() { copyFrom(ZelBox2DContact()); }
    void copyFrom(const ZelBox2DContact& other) { *this = other; }
};
