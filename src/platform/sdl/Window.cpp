/*
 * Shows the stage's picture in an SDL window, either through a renderer's texture or by scaling it
 * into the window's own pixels. Construction starts SDL, opens the window hidden, settles on one
 * of the two ways and then shows the window; from then on a null `_renderer` means the second way.
 * `present` compares the stage's render count with the one it saw last to learn which rows are
 * stale. `repaint` draws nothing itself: it drops `_isShown` and `_hasBars`, so that the next
 * `present` sends everything.
 */
#include "platform/sdl/Window.h"

#include <SDL_opengl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/Numbers.h"
#include "platform/sdl/Viewport.h"

namespace platform {
namespace {

constexpr int BYTES_PER_PIXEL = 4;

/// Without a display SDL falls back on a driver that shows nothing, which is right only when asked for.
bool hasVisibleDriver() {
    // The hint also reflects the SDL_VIDEODRIVER environment variable, so a run that asks for
    // `dummy` by name passes, while a silent fallback to it does not. SDL's video must be running,
    // as the driver has no name before.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver != "offscreen" && driver != "dummy") || (wanted && driver == wanted);
}

/// Without a card, merely asking for OpenGL loads 50 MB of emulation.
bool hasGraphicsDevice() {
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [](const char* device) { return access(device, F_OK) == 0; });
}

/// OpenGL on the processor, as in a virtual machine, costs six times what SDL's own scaling does.
bool isGraphicsCardEmulated() {
    // This looks at the context that a renderer has just made current; one that does not use
    // OpenGL leaves none.
    if (!SDL_GL_GetCurrentContext()) return false;
    // Looked up at run time, so that this call does not need the program to be linked with OpenGL.
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

bool drawsOnProcessor(const SDL_RendererInfo& info) {
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// Pixels that the stage's picture can be scaled into as they are.
bool hasPlainPixels(const SDL_Surface* surface) {
    if (!surface) return false;
    const auto format = surface->format->format;
    // Both have 32 bits with red, green and blue in the same places; RGB888 leaves the top byte
    // unused.
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

Window::Video::Video() {
    // Some hints are read just once, as SDL starts or makes a window or texture, so they are set
    // before all of that.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const MutedErrors muted;
    if (SDL_Init(SDL_INIT_VIDEO) == 0 && hasVisibleDriver()) return;
    // The destructor does not run for a constructor that throws, so SDL is shut down here.
    SDL_Quit();
    throw std::runtime_error(
        "There is no display to open a window on; start the game from a graphical desktop.");
}

Window::Video::~Video() {
    SDL_Quit();
}

// `_video` is declared before the SDL handles, so SDL runs before the cursor is made and quits
// only after cursor, texture, renderer and window are freed. The texture needs the renderer, and
// the renderer the window.
Window::Window(Stage& stage, const std::string& title, const std::optional<Bitmap>& icon)
    : _stage(stage), _handCursor(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    openWindow(title);
    openRenderer();
    if (_renderer) makeTexture();
    if (icon) setIcon(*icon);
    SDL_ShowWindow(handle());
}

void Window::openWindow(const std::string& title) {
    SDL_Rect desktop{};
    // If the bounds cannot be read, the rectangle stays empty and the scale comes out as 1.
    SDL_GetDisplayUsableBounds(0, &desktop);
    const double scale = startScale(_stage, desktop.w, desktop.h);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   toInt(_stage.width() * scale), toInt(_stage.height() * scale),
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) throwSdlError("Cannot open a window");
    SDL_SetWindowMinimumSize(handle(), _stage.width() / 2, _stage.height() / 2);
}

// No vertical sync: frames follow the game's clock, and a wait for the display would hold up the timers.
void Window::openRenderer() {
    const MutedErrors muted;
    const bool takesPlainPixels = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    // Keeps SDL from putting a renderer of its own behind the window surface, which
    // `presentScaled` writes to directly.
    if (takesPlainPixels) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    const bool skipsOpenGl = takesPlainPixels && !hasGraphicsDevice();
    _renderer.reset(SDL_CreateRenderer(handle(), -1, skipsOpenGl ? SDL_RENDERER_SOFTWARE : 0));
    if (takesPlainPixels && isGraphicsCardEmulated()) {
        // SDL allows a window one renderer at a time, and `reset(SDL_CreateRenderer(...))` alone
        // would create the new one before freeing the old one.
        _renderer.reset();
        _renderer.reset(SDL_CreateRenderer(handle(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!_renderer) throwSdlError("Cannot draw into the window");
    if (SDL_RendererInfo info{}; SDL_GetRendererInfo(_renderer.get(), &info) == 0 && drawsOnProcessor(info)) {
        // A window surface cannot be used beside a renderer, so the renderer goes before the
        // surface is asked for. If its pixels are plain, `_renderer` stays null and
        // `presentScaled` does the work; otherwise the software renderer is made again.
        _renderer.reset();
        if (!hasPlainPixels(SDL_GetWindowSurface(handle()))) {
            _renderer.reset(SDL_CreateRenderer(handle(), -1, SDL_RENDERER_SOFTWARE));
            if (!_renderer) throwSdlError("Cannot draw into the window");
        }
    }
}

void Window::makeTexture() {
    // The texture has the stage's own size and keeps the rows that are not sent, so
    // `presentRendered` can update just the changed ones.
    _texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     _stage.width(), _stage.height()));
    if (!_texture) throwSdlError("Cannot draw into the window");
}

void Window::setIcon(const Bitmap& icon) {
    std::vector<Argb> pixels;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) pixels.push_back(icon.pixel(x, y));
    }
    // The surface borrows `pixels` without copying, so the vector is declared first and outlives
    // it.
    const SdlHandle<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width(), icon.height(), 32,
                                           icon.width() * BYTES_PER_PIXEL, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(handle(), surface.get());
}

void Window::present() {
    if (SDL_GetWindowFlags(handle()) & SDL_WINDOW_MINIMIZED) return;

    const Bitmap& picture = _stage.render();
    // The stage's dirty rectangle holds where its picture differs from the one that it rendered before, which
    // is the one shown unless a picture was rendered for something else in between; a still frame sends none.
    const std::uint64_t before = std::exchange(_renders, _stage.renders());
    // If render 7 was shown, a count of 8 means that the dirty rectangle covers the whole
    // difference; 9 means that a render in between took part of it along, and all rows are sent.
    // The exchange stands first so that the flag is set whichever way the test goes.
    const bool isKnown = std::exchange(_isShown, true) && before + 1 == _renders;
    const PixelRect& dirty = _stage.dirtyRect();
    const RowSpan changed = isKnown ? RowSpan{dirty.y, dirty.bottom()} : RowSpan{0, picture.height()};
    // Comes before the early return, since the pointer can change over a still picture.
    showCursor();
    if (changed.isEmpty()) return;
    if (_renderer) {
        presentRendered(picture, changed);
    } else {
        presentScaled(picture, changed);
    }
}

void Window::presentRendered(const Bitmap& picture, RowSpan changed) {
    const SDL_Rect rows{0, changed.top, picture.width(), changed.bottom - changed.top};
    SDL_UpdateTexture(_texture.get(), &rows, picture.row(changed.top).data(),
                      picture.stride() * BYTES_PER_PIXEL);

    int width = 0;
    int height = 0;
    // In pixels, which on a high-density display are more than the window's units that `toStage`
    // works in.
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    const PixelRect area = viewport(_stage, width, height);
    const SDL_Rect target{area.x, area.y, area.width, area.height};
    // SDL does not promise to keep the back buffer after a present, so bars and picture are drawn
    // anew even when few rows were uploaded.
    SDL_RenderClear(_renderer.get());
    SDL_RenderCopy(_renderer.get(), _texture.get(), nullptr, &target);
    SDL_RenderPresent(_renderer.get());
}

void Window::repaint() {
    _isShown = false;
    _hasBars = false;
}

void Window::presentScaled(const Bitmap& picture, RowSpan changed) {
    // Fetched anew each time, as a resize makes the former surface invalid.
    SDL_Surface* const surface = SDL_GetWindowSurface(handle());
    if (!hasPlainPixels(surface)) return;
    const PixelRect area = viewport(_stage, surface->w, surface->h);
    if (area.width <= 0 || area.height <= 0) return;

    if (!_scaler || !_scaler->fits(picture.width(), picture.height(), area.width, area.height)) {
        _scaler.emplace(picture.width(), picture.height(), area.width, area.height);
        _hasBars = false;
    }
    const bool isWhole = !_hasBars;
    if (isWhole) {
        SDL_FillRect(surface, nullptr, 0);
        // The fill has wiped the old picture too, so every row must be scaled again.
        changed = {0, picture.height()};
        _hasBars = true;
    }
    const RowSpan rows = _scaler->targetRows(changed);
    const int pitch = surface->pitch / BYTES_PER_PIXEL;
    // SDL gives the pitch in bytes but the scaler gets it in pixels: with a pitch of 800, a
    // picture at (10, 20) starts at pixel 20 × 800 + 10 = 16010.
    _scaler->scale(picture, rows, static_cast<Pixel*>(surface->pixels) + area.y * pitch + area.x, pitch);

    const SDL_Rect shown{area.x, area.y + rows.top, area.width, rows.bottom - rows.top};
    if (isWhole) {
        SDL_UpdateWindowSurface(handle());
    } else {
        SDL_UpdateWindowSurfaceRects(handle(), &shown, 1);
    }
}

void Window::showCursor() {
    const bool isHand = _handCursor && _stage.shownCursor() == CursorShape::HAND;
    SDL_Cursor* const cursor = isHand ? _handCursor.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
    SDL_ShowCursor(_stage.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
}

Point Window::toStage(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle(), &width, &height);
    const PixelRect area = viewport(_stage, width, height);
    // The half aims at the pixel's middle, and flooring keeps the bars outside. With a stage 400
    // wide shown 800 wide after a bar of 100, x = 101 gives 0.75 and so 0, while x = 99 gives
    // -0.25 and so -1, where truncation would give 0.
    return {std::floor((x + 0.5 - area.x) * _stage.width() / area.width),
            std::floor((y + 0.5 - area.y) * _stage.height() / area.height)};
}

void Window::describeScreen(SystemInfo& info) const {
    const int display = SDL_GetWindowDisplayIndex(handle());
    if (SDL_DisplayMode mode{}; SDL_GetDesktopDisplayMode(display, &mode) == 0) {
        info.screenWidth = mode.w;
        info.screenHeight = mode.h;
    }
    if (float across = 0, down = 0; SDL_GetDisplayDPI(display, nullptr, &across, &down) == 0 && across > 0) {
        info.screenDpi = toInt(std::round(across));
        // Kept to hundredths: 96 across and 97.2 down give 101.25, rounded to 101, and so 1.01.
        info.pixelAspectRatio = std::round(100.0 * down / across) / 100;
    }
}

}  // namespace platform
