#include "platform/graphics/PixelArena.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace platform {
namespace {

constexpr std::size_t HUGE_PAGE = 2 << 20;
constexpr std::size_t PAGES_PER_BLOCK = 8;

}  // namespace

Bitmap PixelArena::make(int width, int height) {
    if (width <= 0 || height <= 0) return Bitmap(width, height);
    const std::size_t count = static_cast<std::size_t>(width) * height;
    if (_used + count > _capacity) {
        const std::size_t bytes =
            HUGE_PAGE * std::max(count * sizeof(Pixel) / HUGE_PAGE + 1, PAGES_PER_BLOCK);
        void* memory = std::aligned_alloc(HUGE_PAGE, bytes);
        if (!memory) throw std::bad_alloc();
        madvise(memory, bytes, MADV_HUGEPAGE);  // Only advice: small pages work too.
        _block.reset(static_cast<Pixel*>(memory), std::free);
        _capacity = bytes / sizeof(Pixel);
        _used = 0;
    }
    Pixel* pixels = _block.get() + _used;
    _used += count;
    std::fill_n(pixels, count, 0);
    return Bitmap(std::shared_ptr<Pixel[]>(_block, pixels), width, height);
}

}  // namespace platform
