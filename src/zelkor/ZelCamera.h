#pragma once

#include <vector>

#include "platform/display/BitmapView.h"
#include "platform/display/DisplayContainer.h"
#include "platform/graphics/DrawList.h"
#include "zelkor/ZelBasic.h"
#include "zelkor/ZelRect.h"

class ZelEntity;
class ZelMask;

/// One view of the world, drawn into a bitmap of its own. A world point p lands at p + `scroll`. Its geometry
/// stays readable after `destroy`.
class ZelCamera : public ZelBasic {
public:
    enum FollowStyle { STYLE_FREELY, STYLE_HORIZONTAL, STYLE_VERTICAL };
    static constexpr std::string_view ZOOM_STYLE_DEFAULT = "styleDefault";
    static constexpr std::string_view ZOOM_STYLE_CENTER = "styleCenter";

    ZelCamera(double atX, double atY, int viewWidth, int viewHeight, double zoom = 1);

    double x, y;  ///< The picture's top-left corner on the screen.
    int width, height;
    bool fillBackground = false;
    platform::Argb backgroundColor = 0xFF000000;
    ZelPoint scroll;
    std::optional<ZelRect> bounds;  ///< Of the world; without them and a target it neither shakes nor drifts.

    std::shared_ptr<ZelEntity> target;
    FollowStyle followStyle = STYLE_FREELY;
    double leadingFactor = 8;    ///< Frames of the target's motion by which the view runs ahead.
    double smoothFactor = 0.25;  ///< Share of the way to the target that one update covers.
    std::string positionPropertyX = "globalX", positionPropertyY = "globalY";
    bool roundPosition = false;  ///< Whether it follows in whole pixels.
    ZelPoint screenCenter;       ///< Where in the buffer the target is kept.

    /// Leaves the registry and the display, and frees the picture.
    void destroy() override;
    void update() override;

    /// `count` jolts, from about `intensity` × `count` / 2 pixels down to none.
    void shake(double intensity = 4, int count = 4);
    /// Null stops following.
    void follow(std::shared_ptr<ZelEntity> followed, FollowStyle style = STYLE_FREELY);
    /// Centres the view on a world point, as far as the bounds allow.
    void focusOn(double worldX, double worldY);
    void focusOnPoint(ZelPoint point) { focusOn(point.x, point.y); }
    /// Also updates at once.
    void setBounds(int left, int top, int worldWidth, int worldHeight);
    /// The part of the world that it shows to an entity with those scroll factors.
    ZelRect view(ZelPoint scrollFactor = {1, 1}) const;

    /// Begins the frame's drawing into the buffer. The packed pictures drawn into its own picture wait until
    /// `endDraw`, which draws them only where they differ from the last frame's and reports that damage to
    /// the picture's view.
    void beginDraw();
    void endDraw();
    /// What entities draw into: a mask's while one is drawn; null once destroyed. Writing into it directly,
    /// rather than through `draw`, leaves the frame's damage unknown.
    platform::Bitmap* buffer();
    bool hasBuffer() const { return _bitmap != nullptr; }
    void draw(std::shared_ptr<const platform::PackedBitmap> picture, const platform::Matrix& matrix,
              const platform::DrawOptions& options);
    /// Until `endDrawMask`, drawing goes into the mask; a second mask is ignored.
    void beginDrawMask(ZelMask& mask);
    void endDrawMask(ZelMask& mask);
    /// Where a point of the screen lies in what `buffer` points to now.
    ZelPoint toBuffer(ZelPoint screen) const { return {screen.x - _maskOffset.x, screen.y - _maskOffset.y}; }

    bool smoothing() const { return _picture->smoothing; }
    void setSmoothing(bool on) { _picture->smoothing = on; }
    double zoom() const { return _zoom; }
    void setZoom(double zoom);
    const std::string& zoomStyle() const { return _zoomStyle; }
    void setZoomStyle(std::string_view style);

    /// The container of its picture, whose origin is the picture's centre; null once destroyed.
    const std::shared_ptr<platform::DisplayContainer>& screenSprite() const { return _holder; }
    const std::shared_ptr<platform::DisplayContainer>& sprite() const { return _holder; }

protected:
    virtual double limitByX(double scrollX) const;
    virtual double limitByY(double scrollY) const;

private:
    double followStep(double current, double centre, double position, double velocity) const;
    ZelPoint limited(ZelPoint wanted) const;
    /// Moves the shake on and gives this update's displacement.
    ZelPoint stepShake();
    void placePicture();
    /// Draws what waits, before something else writes into its own picture.
    void flushOwn();

    std::shared_ptr<platform::Bitmap> _bitmap;
    platform::DrawList _drawn;  ///< Into its own picture, in this frame and the last.
    std::shared_ptr<platform::DisplayContainer> _holder = std::make_shared<platform::DisplayContainer>();
    std::shared_ptr<platform::BitmapView> _picture = _holder->spawnChild<platform::BitmapView>(_bitmap);
    double _zoom;
    std::string _zoomStyle{ZOOM_STYLE_DEFAULT};

    std::vector<ZelPoint> _shaker;  ///< The jolts still to come, the next one last.
    ZelPoint _shakePos;
    double _shakerDelay = 0;
    bool _isShake = false;

    ZelMask* _mask = nullptr;  ///< The one that drawing goes into now.
    ZelPoint _maskOffset;
};
