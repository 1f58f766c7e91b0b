#pragma once

#include "platform/display/DisplayContainer.h"
#include "platform/display/Shape.h"
#include "zelkor/plugins/box2d/ZelBox2DLifeline.h"

class ZelBox2DManager;
class ZelCamera;

/// The world's own picture of its bodies, over a camera's. It owns neither the manager nor the camera.
class ZelBox2DDrawer : public platform::DisplayContainer {
public:
    /// For a manager without a world it warns, and never draws.
    explicit ZelBox2DDrawer(ZelBox2DManager& manager);

    /// What the next picture shows. The engine has no controllers, so that switch adds nothing.
    bool drawShapes = true, drawJoints = true;
    bool drawAABB = false, drawPairs = false, drawCenterOfMass = false, drawControllers = false;

    /// Leaves the display and the manager.
    void destroy();
    /// Paints the world as it stands now.
    void redraw();
    /// Follows the camera's scroll.
    void update();

    /// Null while it is not shown.
    std::shared_ptr<ZelCamera> camera() const { return _camera.lock(); }
    /// Only for a drawer that a `shared_ptr` owns. It follows the new camera from the next `update` on.
    void setCamera(const std::shared_ptr<ZelCamera>& next);

private:
    std::weak_ptr<ZelCamera> _camera;
    ZelBox2DUnowned<ZelBox2DManager> _manager;
    std::shared_ptr<platform::Shape> _picture = spawnChild<platform::Shape>();
};
