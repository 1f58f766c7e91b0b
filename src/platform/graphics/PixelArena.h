#pragma once

#include <cstddef>
#include <memory>
#include <mutex>

#include "platform/graphics/Bitmap.h"

namespace platform {

/// Packs many bitmaps that will live equally long into huge pages; faulting in as many small pages would take
/// longer than painting them. A block of memory goes when the arena and all its bitmaps have left it. Safe on
/// any thread.
class PixelArena {
public:
    /// A clear bitmap, which may outlive the arena.
    Bitmap make(int width, int height);
    /// The size of all its bitmaps so far, gone or not.
    std::size_t bytesMade() const;
    /// Starts afresh: later bitmaps go into new blocks, and the old blocks go with their last bitmap.
    void reset();
    /// Resets it when it has made more than so many bytes; gives whether it did.
    bool resetBeyond(std::size_t bytes);

private:
    mutable std::mutex _lock;
    std::shared_ptr<Pixel> _block;
    std::size_t _capacity = 0;  ///< In pixels.
    std::size_t _used = 0;
    std::size_t _bytesMade = 0;
};

}  // namespace platform
