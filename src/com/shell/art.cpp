/*
 * Builds the clip library on the first call and shares it from then on; the icon is painted from
 * it, with the clip's origin at the bitmap's middle.
 */
#include "com/shell/art.h"

#include "lib/gameAssets.h"

platform::ClipLibrary& gameArt() {
    static platform::ClipLibrary library(gameAssets());
    return library;
}

platform::Bitmap windowIcon() {
    constexpr int SIZE = 128;
    platform::Bitmap icon(SIZE, SIZE);
    gameArt().make("WindowIcon")->paint(icon, platform::Matrix().translate(SIZE / 2.0, SIZE / 2.0), {});
    return icon;
}
