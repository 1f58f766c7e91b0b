#pragma once

#include "platform/display/DisplayContainer.h"
#include "zelkor/ZelEntity.h"

/// One screen: a tree of entities, and the container in which its cameras' pictures hang.
class ZelState : public platform::DisplayContainer {
public:
    std::shared_ptr<ZelEntity> defGroup = std::make_shared<ZelEntity>();

    /// These three are `defGroup`'s.
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> entity) {
        return defGroup->add(std::move(entity));
    }
    template <class T, class... Args>
    std::shared_ptr<T> spawn(Args&&... args) {
        return defGroup->spawn<T>(std::forward<Args>(args)...);
    }
    std::shared_ptr<ZelEntity> remove(ZelEntity& entity, bool splice = false) {
        return defGroup->remove(entity, splice);
    }

    /// Once, when it has become the running state; the place to add cameras.
    virtual void create() {}
    /// Once, before the next state's `create`. The state stays in memory to the end of that frame.
    virtual void destroy() {}
    virtual void preUpdate() {}
    virtual void update();
    virtual void postUpdate() {}
    virtual void draw(ZelCamera& camera);
    virtual void debugDraw(ZelCamera& camera);

private:
    bool isShown() const { return defGroup && defGroup->exists && defGroup->visible; }
};
