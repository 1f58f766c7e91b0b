#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

/// Owns its children and shows later ones over earlier ones.
class DisplayContainer : public DisplayObject {
public:
    ~DisplayContainer() override;

    /// Puts the child on top, taking it from its earlier parent. Throws for null, and for an object that
    /// holds this one.
    void addChild(std::shared_ptr<DisplayObject> child);
    /// Makes a child and puts it on top.
    template <class T, class... Args>
    std::shared_ptr<T> spawnChild(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    /// Does nothing for an object that is no child.
    void removeChild(DisplayObject& child);
    void swapChildren(DisplayObject& a, DisplayObject& b);
    /// True for itself and for a descendant at any depth.
    bool contains(const DisplayObject& object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    Rect bounds() const override;
    PixelRect paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options) const override;
    bool hitTest(Point local, HitPath& parts) override;

private:
    void joinStage() override;
    void leaveStage() override;

    std::vector<std::shared_ptr<DisplayObject>> _children;
};

}  // namespace platform
