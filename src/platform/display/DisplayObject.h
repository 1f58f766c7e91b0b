#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Event.h"
#include "platform/display/ContextMenu.h"
#include "platform/display/Input.h"
#include "platform/graphics/Bitmap.h"

namespace platform {

class DisplayContainer;
class Stage;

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

    Point localToGlobal(Point local) const;
    /// The box around its picture in its own coordinates, without glows.
    virtual Rect bounds() const { return {}; }
    /// Paints the picture through `matrix`, which stands in for the object's own place and scale.
    virtual void paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options) const;

protected:
    /// Runs each time the object, or a tree that holds it, joins the stage.
    virtual void onAddedToStage() {}

private:
    friend class DisplayContainer;
    DisplayContainer* _parent = nullptr;
};

}  // namespace platform
