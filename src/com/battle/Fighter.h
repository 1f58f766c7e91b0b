#pragma once

#include "com/battle/BattleObject.h"
#include "com/battle/effects.h"
#include "zelkor/plugins/box2d/ZelBox2DBody.h"

/// What the hero and his enemies share: a body in the yard that flashes when it is hit, and that falls, lies
/// a while and fades when its health is gone.
///
/// Speeds are the physics world's: one of them is 30 / 65 pixels a frame.
class Fighter : public ZelBox2DBody, protected BattleObject {
public:
    const int maxHP;
    int curHP;
    bool deathBol = false;  ///< From the killing hit on.

    /// Nothing hurts the dead.
    void hit(int damage);
    void update() final;

    /// The actor that shows its animations.
    virtual ZelActor& figure() { return *this; }
    void halt() { applyVelocity(0, 0); }

protected:
    explicit Fighter(int health) : maxHP(health), curHP(health) {}

    /// Gives it an upright box in the physics world.
    void createBody(ZelPoint size, ZelPoint place, const ZelBox2DFlag& category);
    void moveToward(ZelPoint place, double speed);
    /// Keeps its facing while that x is within a few pixels of its own.
    void faceToward(double worldX);
    /// Takes its health and drops it where it stands.
    void fall();

    /// One frame of its life.
    virtual void live() = 0;
    virtual void face(Facing facing) { scaleX = facing; }
    virtual void takeDamage(int damage) { curHP -= damage; }
    /// A hit has taken the last of its health.
    virtual void die() { fall(); }
    /// Starts the death animations.
    virtual void playDeath();
    /// Whether those have ended.
    virtual bool isLying() const { return isOnLastFrame(); }
    /// It has faded away, and is destroyed next.
    virtual void leave() = 0;

    static void playToEnd(ZelActor& actor, std::string_view animation);

private:
    void updateCorpse();

    int _flashLeft = 0;  ///< Updates until the red of a hit goes.
    FadeOut _corpse{70};
};
