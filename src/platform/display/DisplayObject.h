#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/display/ContextMenu.h"
#include "platform/display/Input.h"
#include "platform/graphics/Bitmap.h"

namespace platform {

class DisplayContainer;
class Stage;

/// Objects under the pointer, the innermost first. Events go to each in turn, and last to the stage.
using HitPath = std::vector<std::shared_ptr<DisplayObject>>;

/// A node of the tree that the window shows. By itself it has no picture.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;  ///< Shown as if held within 0 and 1.
    bool visible = true;
    bool useHandCursor = false;
    std::optional<Rect> clipRect;  ///< In its own coordinates; nothing outside is drawn or hit.
    std::shared_ptr<ContextMenu> contextMenu;

    /// Down and up tell of every button; a click is the left button's press and release on one object.
    Event<const PointerEvent&> pointerDown, pointerUp, pointerMove, pointerOver, pointerOut, click;

    DisplayContainer* parent() const { return _parent; }
    /// Null while the object is not on the display.
    Stage* stage();
    /// May free the object, unless the caller holds it.
    void removeFromParent();

    /// From its own coordinates to its parent's.
    Matrix placement() const { return {scaleX, 0, 0, scaleY, x, y}; }
    Point localToGlobal(Point local) const;
    /// (0, 0) while the object is scaled to nothing.
    Point globalToLocal(Point global) const;
    /// The box around its picture in its own coordinates, without glows.
    virtual Rect bounds() const { return {}; }
    /// Paints the picture through `matrix`, which stands in for the object's own place and scale, and gives
    /// the pixels that it may have changed.
    virtual PixelRect paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options) const;
    /// Paints it as a parent does, heeding its place, scale, alpha, `visible` and `clipRect`.
    PixelRect paintPlaced(Bitmap& target, const Matrix& parentMatrix, DrawOptions options) const;

    /// Whether the point, in its own coordinates, lies on its picture; by default, within `bounds`. An object
    /// with parts that take events of their own adds those that were hit to `parts`, the innermost first, and
    /// not itself. A part that has no `shared_ptr` goes in through an aliasing one.
    virtual bool hitTest(Point local, HitPath& parts);

protected:
    /// Runs each time the object, or a tree that holds it, joins the stage.
    virtual void onAddedToStage() {}

private:
    friend class DisplayContainer;

    Matrix globalMatrix() const;
    /// Runs `onAddedToStage` on itself and on all that it holds, once for each time that they join.
    virtual void joinStage();
    virtual void leaveStage() { _hasJoinedStage = false; }

    bool _hasJoinedStage = false;
    DisplayContainer* _parent = nullptr;
};

}  // namespace platform
