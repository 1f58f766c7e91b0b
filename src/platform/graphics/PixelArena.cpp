/*
 * Bitmaps are cut one after another from a shared block, under a lock, and each holds a share in
 * that block. Space within a block is never handed out twice, so what the mapping zeroed is still
 * clear when a bitmap gets it. A reset drops only the arena's own share.
 */
#include "platform/graphics/PixelArena.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace platform {
namespace {

constexpr std::size_t HUGE_PAGE = 2 << 20;
constexpr std::size_t PAGES_PER_BLOCK = 4;

/// Zeroed memory that begins on a huge page. It bypasses the heap, which would not give it all back.
std::shared_ptr<Pixel> mapBlock(std::size_t bytes) {
    // One huge page extra leaves room to move the start up to a boundary.
    const std::size_t mapped = bytes + HUGE_PAGE;
    void* const mapping = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc();

    void* start = mapping;
    std::size_t room = mapped;
    std::align(HUGE_PAGE, bytes, start, room);
    madvise(start, bytes, MADV_HUGEPAGE);  // Only advice: small pages work too.
    // Unmaps the whole mapping from its original address, not from the aligned start.
    return {static_cast<Pixel*>(start), [=](Pixel*) { munmap(mapping, mapped); }};
}

}  // namespace

Bitmap PixelArena::make(int width, int height) {
    return place(width, height, true);
}

Bitmap PixelArena::carryOver(const Bitmap& bitmap) {
    Bitmap copy = place(bitmap.width(), bitmap.height(), false);
    copy.copy(bitmap, bitmap.rect(), 0, 0);
    return copy;
}

Bitmap PixelArena::place(int width, int height, bool counts) {
    if (width <= 0 || height <= 0) return Bitmap(width, height);
    const std::size_t count = static_cast<std::size_t>(width) * height;
    const std::scoped_lock locked(_lock);
    if (_used + count > _capacity) {
        // What is left of the old block goes unused. 2048 × 2048 pixels fill 8 huge pages, so 9
        // are mapped.
        const std::size_t bytes =
            HUGE_PAGE * std::max(count * sizeof(Pixel) / HUGE_PAGE + 1, PAGES_PER_BLOCK);
        _block = mapBlock(bytes);
        _capacity = bytes / sizeof(Pixel);
        _used = 0;
    }
    Pixel* pixels = _block.get() + _used;
    _used += count;
    if (counts) _bytesMade += count * sizeof(Pixel);
    // Points at these pixels but shares ownership of the whole block.
    return Bitmap(std::shared_ptr<Pixel[]>(_block, pixels), width, height);
}

std::size_t PixelArena::bytesMade() const {
    const std::scoped_lock locked(_lock);
    return _bytesMade;
}

void PixelArena::reset() {
    resetBeyond(0);
}

bool PixelArena::resetBeyond(std::size_t bytes) {
    const std::scoped_lock locked(_lock);
    if (_bytesMade <= bytes) return false;
    _block.reset();
    // With no capacity left, the next non-empty bitmap maps a new block.
    _capacity = _used = _bytesMade = 0;
    return true;
}

}  // namespace platform
