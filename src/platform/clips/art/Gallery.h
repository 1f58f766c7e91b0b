#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/Resources.h"
#include "platform/clips/ClipError.h"
#include "platform/clips/art/Lettering.h"

namespace platform::clips {

class Drawing;

/// Every piece and every text that the clips show. Each is made when first asked for, and keeps its address.
class Gallery {
public:
    /// Takes every ".svg" file; one with the same name as another goes to `report`.
    Gallery(Resources files, const std::function<void(const ClipError&)>& report);
    ~Gallery();

    /// For "file/id"; throws a `Mistake` when there is none.
    Artwork& piece(std::string_view name);
    Artwork& lettering(const Lettering::Style& style);
    /// As `Artwork::release` does for each piece and text.
    void release(PixelArena* shown = nullptr);

private:
    /// Read when first asked for; a thread that asks meanwhile waits for that file alone. Its list of pieces
    /// never changes once it has been read.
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

    using Files = std::map<std::string, File, std::less<>>;
    static Files drawingsOf(Resources files, const std::function<void(const ClipError&)>& report);

    Files _files;      ///< Complete once the gallery is made.
    std::mutex _lock;  ///< Over the list of letterings, which the threads that pose clips add to.
    std::map<Lettering::Style, std::unique_ptr<Lettering>> _letterings;
};

}  // namespace platform::clips
