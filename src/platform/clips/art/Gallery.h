#pragma once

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
    void release();

private:
    struct File {
        Resource source;
        std::unique_ptr<Drawing> drawing;
    };

    std::mutex _lock;
    std::map<std::string, File, std::less<>> _files;
    std::map<Lettering::Style, Lettering> _letterings;
};

}  // namespace platform::clips
