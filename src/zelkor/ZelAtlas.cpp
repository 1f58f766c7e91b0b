/*
 * Cuts named rectangles out of one bitmap and strings them together as animation frames. XML or
 * `addRegion` fills the region table; `makeAnimation` then asks `getNames` for the sorted matches
 * and copies each region's pixels into a frame, so the names decide the frame order.
 */
#include "zelkor/ZelAtlas.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/Numbers.h"

using platform::Bitmap;
using platform::toInt;

ZelAtlas::ZelAtlas(const ZelBitmapSource& source, std::string_view xml) : _atlasBitmapData(source()) {
    // `scale` is still 1 here. For another scale, construct without XML, set `scale`, then call
    // `parseAtlasXML`.
    if (!xml.empty()) parseAtlasXML(xml);
}

void ZelAtlas::parseAtlasXML(std::string_view xml) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw std::invalid_argument(std::string("ZelAtlas: Bad XML: ") + result.description() + ".");
    }
    for (const pugi::xml_node region : document.document_element().children("SubTexture")) {
        // With a `scale` of 2, an x of 64 becomes 32. A missing attribute reads as 0.
        const auto read = [&](const char* name) { return region.attribute(name).as_double() / scale; };
        addRegion(region.attribute("name").value(), {read("x"), read("y"), read("width"), read("height")});
    }
}

std::shared_ptr<ZelAnimation> ZelAtlas::makeAnimation(std::string_view prefix, std::string name, int originX,
                                                      int originY) const {
    auto animation = std::make_shared<ZelAnimation>(std::move(name));
    // The dereference relies on `getNames` listing only regions that hold a value, for which
    // `getBitmap` does not return null.
    for (auto& bitmap : getBitmaps(prefix)) animation->addFrame(*bitmap, originX, originY);
    return animation;
}

std::shared_ptr<Bitmap> ZelAtlas::getBitmap(std::string_view region) const {
    const auto area = getRegion(region);
    if (!area) return nullptr;
    const platform::PixelRect pixels{toInt(area->x), toInt(area->y), toInt(area->width), toInt(area->height)};
    auto bitmap = std::make_shared<Bitmap>(pixels.width, pixels.height);
    bitmap->copy(_atlasBitmapData, pixels, 0, 0);
    return bitmap;
}

std::vector<std::shared_ptr<Bitmap>> ZelAtlas::getBitmaps(std::string_view prefix,
                                                          std::vector<std::shared_ptr<Bitmap>> result) const {
    for (const std::string& name : getNames(prefix)) result.push_back(getBitmap(name));
    return result;
}

std::vector<std::string> ZelAtlas::getNames(std::string_view prefix, std::vector<std::string> result) const {
    for (const auto& [name, region] : _atlasRegions) {
        if (region && name.starts_with(prefix)) result.push_back(name);
    }
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // Letters are compared one by one, so "run10" comes before "run2"; numbers need leading zeros
    // to play in order. Names that differ only in case keep the order they were appended in.
    std::ranges::stable_sort(result, [&](const std::string& a, const std::string& b) {
        return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
    });
    return result;
}
