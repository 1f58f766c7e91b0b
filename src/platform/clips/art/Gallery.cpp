#include "platform/clips/art/Gallery.h"

#include "platform/clips/art/Drawing.h"

namespace platform::clips {

Gallery::Gallery() = default;
Gallery::~Gallery() = default;

void Gallery::addDrawing(const Resource& file) {
    const auto [entry, isNew] = _files.emplace(std::filesystem::path(file.name).stem(), File{file, nullptr});
    if (!isNew)
        throw Place{file.name, 1}.error("has the same name as " + std::string(entry->second.source.name));
}

Artwork& Gallery::piece(std::string_view name) {
    const std::size_t slash = name.find('/');
    const std::scoped_lock locked(_lock);
    const auto entry = _files.find(name.substr(0, slash));
    if (slash != name.npos && entry != _files.end()) {
        auto& [source, drawing] = entry->second;
        if (!drawing) drawing = std::make_unique<Drawing>(source);
        if (Piece* piece = drawing->piece(name.substr(slash + 1))) return *piece;
    }
    throw Mistake("unknown piece " + inQuotes(name));
}

Artwork& Gallery::lettering(const Lettering::Style& style) {
    const std::scoped_lock locked(_lock);
    return _letterings.try_emplace(style, style).first->second;
}

void Gallery::release() {
    const std::scoped_lock locked(_lock);
    for (auto& [name, file] : _files) {
        if (file.drawing) file.drawing->release();
    }
    for (auto& [style, lettering] : _letterings) lettering.release();
}

}  // namespace platform::clips
