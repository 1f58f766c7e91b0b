/*
 * Finds artwork by name or style. SVG files are listed by the constructor and parsed when a piece
 * of theirs is first asked for; letterings are made once for each style and added under a lock.
 * The references given out are to objects that the gallery goes on owning.
 */
#include "platform/clips/art/Gallery.h"

#include "platform/clips/art/Drawing.h"

namespace platform::clips {

Gallery::File::File(const Resource& source) : source(source) {}
// Defined here because deleting the drawing needs its full type.
Gallery::File::~File() = default;

Drawing& Gallery::File::drawing() {
    // If reading throws, the error reaches the caller and the flag stays unset, so the next
    // request tries again.
    std::call_once(_reading, [this] {
        _drawing = std::make_unique<Drawing>(source);
        _isRead.store(true, std::memory_order_release);
    });
    return *_drawing;
}

Gallery::Files Gallery::drawingsOf(Resources files, const std::function<void(const ClipError&)>& report) {
    Files drawings;
    for (const Resource& file : files) {
        if (!file.name.ends_with(".svg")) continue;
        // The key is the name without folder or ending: art/sky.svg gives sky. The first file
        // keeps it, and later ones are reported and left out.
        const auto [entry, isNew] = drawings.try_emplace(std::filesystem::path(file.name).stem(), file);
        if (!isNew)
            report(
                Place{file.name, 1}.error("has the same name as " + std::string(entry->second.source.name)));
    }
    return drawings;
}

Gallery::Gallery(Resources files, const std::function<void(const ClipError&)>& report)
    : _files(drawingsOf(files, report)) {}
Gallery::~Gallery() = default;

Artwork& Gallery::piece(std::string_view name) {
    const std::size_t slash = name.find('/');
    // In sky/cloud the file is sky and the piece cloud. Without a slash substr takes the whole
    // name, which the next check turns down even if a file is called that.
    const auto entry = _files.find(name.substr(0, slash));
    if (slash != name.npos && entry != _files.end()) {
        if (Piece* piece = entry->second.drawing().piece(name.substr(slash + 1))) return *piece;
    }
    throw Mistake("unknown piece " + inQuotes(name));
}

Artwork& Gallery::lettering(const Lettering::Style& style) {
    {
        const std::scoped_lock locked(_lock);
        if (const auto found = _letterings.find(style); found != _letterings.end()) return *found->second;
    }
    // Laid out without the lock; a thread that lays out the same text meanwhile keeps the first one.
    auto made = std::make_unique<Lettering>(style);
    const std::scoped_lock locked(_lock);
    return *_letterings.try_emplace(style, std::move(made)).first->second;
}

void Gallery::release(PixelArena* shown) {
    for (auto& [name, file] : _files) {
        if (Drawing* drawing = file.drawingRead()) drawing->release(shown);
    }
    // Only the list is read under the lock: a text being rasterised meanwhile holds its own for long.
    std::vector<Lettering*> letterings;
    {
        const std::scoped_lock locked(_lock);
        // The pointers are used after the lock is gone, so entries must not be erased from the map
        // meanwhile.
        for (const auto& [style, lettering] : _letterings) letterings.push_back(lettering.get());
    }
    for (Lettering* lettering : letterings) lettering->release(shown);
}

}  // namespace platform::clips
