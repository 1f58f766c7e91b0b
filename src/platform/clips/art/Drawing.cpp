/*
 * Reads an SVG file and offers each top-level group that has an id as a piece. The constructor
 * parses the file, indexes its elements and style sheets, and registers the pieces with a callback
 * that cuts their documents out. A cut-out takes along what the group refers to, followed from
 * element to element. The parsed document is kept, as the indexed ids and nodes point into it.
 */
#include "platform/clips/art/Drawing.h"

#include <algorithm>
#include <sstream>

namespace platform::clips {
namespace {

/// The ids that an element's own attributes, or its style sheet, point to.
std::vector<std::string_view> referencesOf(pugi::xml_node element) {
    std::vector<std::string_view> ids;
    const auto scan = [&](std::string_view text) {
        for (std::size_t at = 0; (at = text.find("url(", at)) != text.npos;) {
            // In url('#sky') the start moves past the quote and the hash, and the id ends at the
            // closing quote: sky. The limit keeps substr from throwing when the text stops right
            // after the bracket.
            at = std::min(text.find_first_not_of("\"' #", at + 4), text.size());
            ids.push_back(text.substr(at, text.find_first_of("\"' )", at) - at));
        }
    };
    scan(element.child_value());
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        // Takes href with or without a namespace prefix, and passes over links that lead out of
        // the document.
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
            ids.push_back(value.substr(1));
        }
        scan(value);
    }
    return ids;
}

}  // namespace

Drawing::Drawing(const Resource& file) : _file(file) {
    const pugi::xml_parse_result result = _document.load_buffer(file.bytes.data(), file.bytes.size());
    if (!result) throw placeOf(result.offset).error(std::string("bad SVG: ") + result.description());
    const pugi::xml_node root = _document.child("svg");
    if (!root) throw placeOf(0).error("bad SVG: there is no <svg> element");

    index(root);
    for (const pugi::xml_node group : root.children("g")) {
        const std::string_view id = group.attribute("id").value();
        if (id.empty()) continue;
        const Place place = placeOf(group.offset_debug());
        // The callback keeps this, so a Drawing has to stay at its address for as long as its
        // pieces live.
        if (!_pieces.try_emplace(id, place, [this, group] { return cutOut(group); }).second) {
            throw place.error("there are two pieces " + inQuotes(id));
        }
    }
}

Piece* Drawing::piece(std::string_view id) {
    const auto entry = _pieces.find(id);
    return entry == _pieces.end() ? nullptr : &entry->second;
}

void Drawing::release(PixelArena* shown) {
    for (auto& [id, piece] : _pieces) piece.release(shown);
}

Place Drawing::placeOf(std::ptrdiff_t offset) const {
    return {_file.name, 1 + static_cast<int>(std::ranges::count(_file.bytes.substr(0, offset), '\n'))};
}

void Drawing::index(pugi::xml_node parent) {
    for (const pugi::xml_node element : parent) {
        // When an id comes twice, emplace keeps the first element in document order.
        if (const pugi::xml_attribute id = element.attribute("id")) _elements.emplace(id.value(), element);
        if (std::string_view(element.name()) == "style") _styleSheets.push_back(element);
        index(element);
    }
}

std::string Drawing::cutOut(pugi::xml_node group) const {
    pugi::xml_document cut;
    pugi::xml_node root = cut.append_child("svg");
    // The root's attributes bring the namespaces and any style that the group inherits. Without a
    // viewBox, the group's units are not stretched to fit the page.
    for (const pugi::xml_attribute attribute : group.parent().attributes()) root.append_copy(attribute);
    root.remove_attribute("viewBox");
    for (const char* side : {"width", "height"}) {
        root.remove_attribute(side);
        root.append_attribute(side) = Piece::PAGE;
    }

    pugi::xml_node defs = root.append_child("defs");
    std::vector<pugi::xml_node> copied;
    for (const pugi::xml_node sheet : _styleSheets) copyReferences(defs.append_copy(sheet), defs, copied);
    copyReferences(group, defs, copied);
    // The transform is taken off the copy, so the parsed document stays as it was read.
    root.append_copy(group).remove_attribute("transform");

    std::ostringstream text;
    cut.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

void Drawing::copyReferences(pugi::xml_node element, pugi::xml_node defs,
                             std::vector<pugi::xml_node>& copied) const {
    for (const std::string_view id : referencesOf(element)) {
        const auto target = _elements.find(id);
        if (target == _elements.end()) throw Mistake("nothing in the drawing has the id " + inQuotes(id));
        if (std::ranges::find(copied, target->second) != copied.end()) continue;
        // Noted before its own references are followed, so that elements which refer to each other
        // do not recurse without end.
        copied.push_back(target->second);
        copyReferences(defs.append_copy(target->second), defs, copied);
    }
    for (const pugi::xml_node child : element) copyReferences(child, defs, copied);
}

}  // namespace platform::clips
