#pragma once

#include <cstddef>
#include <memory>
#include <mutex>

#include "platform/graphics/Bitmap.h"

namespace platform {

/// Packs many bitmaps that will live equally long into huge pages; faulting in as many small pages would take
/// longer than painting them. A block of memory goes when the arena and all its bitmaps have left it.
class PixelArena {
public:
    /// A clear bitmap, which may outlive the arena.
    Bitmap make(int width, int height);
    /// A copy of a bitmap that is carried over from before a reset; it does not count as made.
    Bitmap carryOver(const Bitmap& bitmap);
    /// The size of all the bitmaps that it has made so far, gone or not.
    std::size_t bytesMade() const;
    /// Starts afresh: later bitmaps go into new blocks, and the old blocks go with their last bitmap.
    void reset();
    /// Resets it when it has made more than so many bytes; gives whether it did.
    bool resetBeyond(std::size_t bytes);

private:
    /// A clear bitmap in its memory, which `counts` as made or not.
    Bitmap place(int width, int height, bool counts);

    /// Over the block and the counts: the threads that paint clips share an arena.
    mutable std::mutex _lock;
    std::shared_ptr<Pixel> _block;
    std::size_t _capacity = 0;  ///< In pixels.
    std::size_t _used = 0;
    std::size_t _bytesMade = 0;
};

}  // namespace platform
