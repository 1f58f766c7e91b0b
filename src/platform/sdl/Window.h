#pragma once

#include <optional>

#include "platform/SystemInfo.h"
#include "platform/display/Stage.h"
#include "platform/sdl/Sdl.h"
#include "platform/sdl/SmoothScaler.h"

namespace platform {

/// The resizable window that shows a stage.
class Window {
public:
    /// Throws when there is no display.
    Window(Stage& stage, const std::string& title, const std::optional<Bitmap>& icon);

    /// Renders the stage, and shows its picture and pointer as they are now: only the rows of the stage's
    /// dirty rectangle are sent, unless the window does not hold the picture of the stage's last render.
    void present();
    /// Sends the whole picture again at the next `present`, as the window needs after an expose or a resize.
    void repaint();
    /// The whole pixel of the stage under a pixel of the window; over the bars it lies outside the stage.
    Point toStage(int x, int y) const;
    /// Fills in the facts of the screen that the window is on.
    void describeScreen(SystemInfo& info) const;

    SDL_Window* handle() const { return _window.get(); }

private:
    /// The connection to the display.
    struct Video {
        Video();
        ~Video();
    };

    void openWindow(const std::string& title);
    void openRenderer();
    void makeTexture();
    void presentRendered(const Bitmap& picture, RowSpan changed);
    void presentScaled(const Bitmap& picture, RowSpan changed);
    void setIcon(const Bitmap& icon);
    void showCursor();

    Stage& _stage;
    Video _video;
    SdlHandle<SDL_Window, SDL_DestroyWindow> _window;
    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> _renderer;  ///< None where it would draw on the processor.
    SdlHandle<SDL_Texture, SDL_DestroyTexture> _texture;
    SdlHandle<SDL_Cursor, SDL_FreeCursor> _handCursor;
    std::uint64_t _renders = 0;           ///< Those of the stage when it was last shown.
    bool _isShown = false;                ///< Whether the window holds that picture.
    std::optional<SmoothScaler> _scaler;  ///< For the window's own pixels, when there is no renderer.
    bool _hasBars = false;                ///< Whether the window's own pixels are black around the picture.
};

}  // namespace platform
