#pragma once

#include <any>

#include "zelkor/ZelObject.h"
#include "zelkor/ZelSlots.h"

class ZelCamera;

using ZelCameraList = ZelSlots<std::shared_ptr<ZelCamera>>;

/// Whatever takes part in the frame. `destroy` ends its life in the game; its memory goes with the last
/// `shared_ptr`, and until then it stays readable and its `update` is harmless.
class ZelBasic : public ZelObject {
public:
    /// This frame's counts, which the root resets.
    static inline int NUM_OF_ACTIVE = 0, NUM_OF_VISIBLE = 0, NUM_ON_SCREEN = 0;

    ZelBasic() = default;
    ZelBasic(const ZelBasic&) = delete;
    ZelBasic& operator=(const ZelBasic&) = delete;

    int tag = -1;
    std::any userData;
    bool exists = true;                            ///< False: neither updated nor drawn.
    bool active = true;                            ///< False: not updated.
    bool visible = true;                           ///< False: not drawn, nor are its children.
    bool alive = true;                             ///< Read only by the group queries.
    std::shared_ptr<const ZelCameraList> cameras;  ///< Where it is pointed at and heard; null for everywhere.
    bool allowDebugDraw = true;

    virtual void destroy() {}
    virtual void preUpdate() { ++NUM_OF_ACTIVE; }
    virtual void update() {}
    virtual void postUpdate() {}
    virtual void draw(ZelCamera&) {}
    virtual void debugDraw(ZelCamera&) {}
    virtual void kill() { exists = alive = false; }
    virtual void revive() { exists = alive = true; }

protected:
    const ZelCameraList& camerasInUse() const;
};
