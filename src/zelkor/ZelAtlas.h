#pragma once

#include <optional>

#include "zelkor/ZelAnimation.h"
#include "zelkor/ZelStorage.h"

/// One bitmap with named regions from which animations are cut.
class ZelAtlas {
public:
    explicit ZelAtlas(const ZelBitmapSource& source, std::string_view xml = {});

    double scale = 1;  ///< Divides every coordinate read from XML.

    /// Adds a region for each "SubTexture" under the root; throws for text that is no XML.
    void parseAtlasXML(std::string_view xml);
    /// One frame for each of `getNames`.
    std::shared_ptr<ZelAnimation> makeAnimation(std::string_view prefix = {}, std::string name = {},
                                                int originX = 0, int originY = 0) const;
    /// Null for a region that the atlas lacks.
    std::shared_ptr<platform::Bitmap> getBitmap(std::string_view region) const;
    std::vector<std::shared_ptr<platform::Bitmap>> getBitmaps(
        std::string_view prefix = {}, std::vector<std::shared_ptr<platform::Bitmap>> result = {}) const;
    /// Appends the regions that begin with the prefix, then sorts the list, ignoring case.
    std::vector<std::string> getNames(std::string_view prefix = {},
                                      std::vector<std::string> result = {}) const;

    void addRegion(std::string_view name, const platform::Rect& region) { _atlasRegions.set(name, region); }
    std::optional<platform::Rect> getRegion(std::string_view name) const { return _atlasRegions.get(name); }
    void removeRegion(std::string_view name) { _atlasRegions.remove(name); }
    const platform::Bitmap& atlasBitmapData() const { return _atlasBitmapData; }

private:
    platform::Bitmap _atlasBitmapData;
    ZelStorage<std::optional<platform::Rect>> _atlasRegions;
};
