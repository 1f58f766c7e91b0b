#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/Resources.h"
#include "platform/clips/art/Lettering.h"

namespace platform::clips {

class Drawing;

/// Every piece and every text that the clips show. Each is made when first asked for, and keeps its address.
/// Safe on any thread, but drawings are added before any piece is asked for.
class Gallery {
public:
    Gallery();
    ~Gallery();

    /// Throws a `ClipError` when another drawing has the same file name.
    void addDrawing(const Resource& file);
    /// For "file/id"; throws a `Mistake` when there is none.
    Artwork& piece(std::string_view name);
    Artwork& lettering(const Lettering::Style& style);
    /// As `Artwork::release` does for each piece and text.
    void release(PixelArena* shown = nullptr);

private:
    /// Read when first asked for; a thread that asks meanwhile waits for that file alone.
    class File {
    public:
        explicit File(const Resource& source);
        ~File();

        const Resource source;
        Drawing& drawing();
        /// The drawing, if it has been read.
        Drawing* drawingRead() const {
            return _isRead.load(std::memory_order_acquire) ? _drawing.get() : nullptr;
        }

    private:
        std::once_flag _reading;
        std::unique_ptr<Drawing> _drawing;
        std::atomic<bool> _isRead = false;
    };

    std::mutex _lock;  ///< Over the letterings; the files are all added before any is read.
    std::map<std::string, File, std::less<>> _files;
    std::map<Lettering::Style, Lettering> _letterings;
};

}  // namespace platform::clips
