#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/graphics/Geometry.h"
#include "platform/graphics/Pixel.h"

namespace platform {

class PackedBitmap;

enum class BlendMode { NORMAL, ADD, MULTIPLY, SCREEN, DARKEN, LIGHTEN, DIFFERENCE, OVERLAY, ERASE };

/// A factor from 0 to 1 for each channel.
struct ColorTransform {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;
    bool operator==(const ColorTransform&) const = default;
};

struct DrawOptions {
    double alpha = 1;
    BlendMode blend = BlendMode::NORMAL;
    bool smoothing = true;
    bool snap = true;  ///< Whether a plain shift or mirror may land on the nearest whole pixel.
    std::optional<PixelRect> clip{};  ///< In the target's pixels.
    /// Also in the target's pixels: only these are written, each as the drawing without it would write it,
    /// which a clip does not promise of a resampled picture.
    std::optional<PixelRect> within{};

    /// The part of `area` that the clip and `within` let through.
    PixelRect clipped(const PixelRect& area) const {
        const PixelRect open = clip ? area.intersected(*clip) : area;
        return within ? open.intersected(*within) : open;
    }
    bool operator==(const DrawOptions&) const = default;
};

/// The pixels of a target with the box `target` that drawing a picture with the box `source` through the map
/// may change: where it lands, with a rim of a pixel where it is resampled, within the clip.
PixelRect drawnArea(const PixelRect& target, const PixelRect& source, const Matrix& matrix,
                    const DrawOptions& options);
/// The map by which drawing a picture with the box `source` places its pixels: a plain shift or mirror moved
/// onto the nearest whole pixel, as drawing moves it, and any other map as it is. Drawing through either
/// gives the same pixels.
Matrix drawnMatrix(const PixelRect& source, const Matrix& matrix, const DrawOptions& options);

/// A 32-bit picture with alpha. Whatever reaches outside either bitmap is cut off, and drawing allocates
/// nothing through `new`.
class Bitmap {
public:
    /// A negative size counts as 0; throws when a side is longer than 32,767 pixels.
    Bitmap(int width, int height, Argb fill = 0);
    /// Over `width` × `height` pixels that are already there.
    Bitmap(std::shared_ptr<Pixel[]> memory, int width, int height);
    Bitmap(const Bitmap& other);
    Bitmap(Bitmap&&) noexcept;
    Bitmap& operator=(Bitmap&&) noexcept;
    ~Bitmap();

    /// Throws when the bytes are no PNG.
    static Bitmap fromPng(std::string_view bytes);
    /// Throws when the file cannot be written.
    void writePng(const std::filesystem::path& file) const;

    int width() const;
    int height() const;
    PixelRect rect() const { return {0, 0, width(), height()}; }

    /// 0 outside the bitmap.
    Argb pixel(int x, int y) const;
    void setPixel(int x, int y, Argb color);
    /// Sets red, green and blue, and keeps the pixel's alpha.
    void setRgb(int x, int y, Argb color);

    /// Replaces the pixels, alpha included.
    void fill(const PixelRect& area, Argb color);
    /// Replaces the pixels at (x, y) with `area` of the source, alpha included.
    void copy(const Bitmap& source, const PixelRect& area, int x, int y);
    /// Replaces the pixels of the source's box, put at (x, y), with the source's, the clear ones included.
    void copy(const PackedBitmap& source, int x, int y);
    /// Keeps only `area`, which lies within the bitmap, moved to the top-left corner in the same memory.
    void crop(const PixelRect& area);
    /// Lays `area` of the source over the pixels at (x, y).
    void blend(const Bitmap& source, const PixelRect& area, int x, int y, double alpha = 1);
    /// Lays the whole source over this one through the map, and gives its `drawnArea`. A plain shift or a
    /// left-to-right mirror snaps to the nearest pixel and is as quick as `blend`.
    PixelRect draw(const Bitmap& source, const Matrix& matrix, const DrawOptions& options = {});
    /// The same, with the same pixels. Whatever is neither a plain shift nor a mirror is drawn from a copy
    /// unpacked into memory that is kept for the next.
    PixelRect draw(const PackedBitmap& source, const Matrix& matrix, const DrawOptions& options = {});
    void colorTransform(const PixelRect& area, const ColorTransform& factors);
    /// Each channel becomes source × share + own × (1 − share).
    void merge(const Bitmap& source, const PixelRect& area, int x, int y, const ColorTransform& shares);

    /// The box around every pixel whose alpha is not 0; all zeros when there is none.
    PixelRect visibleBounds() const;

    /// One row of premultiplied pixels; rows are `stride()` pixels apart.
    std::span<Pixel> row(int y);
    std::span<const Pixel> row(int y) const;
    int stride() const;

    bool operator==(const Bitmap& other) const;

private:
    struct Pixels;

    /// Lets its memory, grown if need be, stand for a bitmap of this size; the pixels are left as they are.
    void reshape(int width, int height);

    std::unique_ptr<Pixels> _pixels;
};

}  // namespace platform
