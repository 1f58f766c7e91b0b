#pragma once

#include <pugixml.hpp>

#include <map>
#include <string_view>
#include <unordered_map>

#include "platform/Resources.h"
#include "platform/clips/art/Piece.h"

namespace platform::clips {

/// An SVG file whose top-level groups are pieces.
class Drawing {
public:
    /// Throws a `ClipError` for bad XML, or an id that two pieces share.
    explicit Drawing(const Resource& file);
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    /// Null when there is none.
    Piece* piece(std::string_view id);
    /// As `Artwork::release` does for each piece.
    void release(PixelArena* shown = nullptr);

private:
    Place placeOf(std::ptrdiff_t offset) const;
    void index(pugi::xml_node parent);
    /// A document of the group without its own transform, and of only the definitions that it needs.
    std::string cutOut(pugi::xml_node group) const;
    void copyReferences(pugi::xml_node element, pugi::xml_node defs,
                        std::vector<pugi::xml_node>& copied) const;

    Resource _file;
    pugi::xml_document _document;
    std::unordered_map<std::string_view, pugi::xml_node> _elements;
    std::vector<pugi::xml_node> _styleSheets;
    std::map<std::string_view, Piece> _pieces;
};

}  // namespace platform::clips
