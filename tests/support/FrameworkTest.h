#pragma once

#include <gmock/gmock.h>

#include "platform/headless/HeadlessPlatform.h"
#include "zelkor/ZelAnimation.h"
#include "zelkor/ZelCamera.h"
#include "zelkor/ZelG.h"
#include "zelkor/Zelkor.h"

/// A headless machine with the framework running an empty state through the default camera, at 60 frames a
/// second and without the watermark.
class FrameworkTest : public testing::Test {
protected:
    FrameworkTest() {
        machine.stage().spawnChild<Zelkor>(std::make_shared<ZelState>, 60);
        ZelG::setDebugMode(false);
    }

    static ZelState& state() { return *ZelG::state(); }
    platform::Argb pixel(int x, int y) { return machine.screen().pixel(x, y); }

    /// Caches an animation of plain rectangles about their centre, a frame for each colour.
    static void cacheBlocks(const std::string& key, int width, int height,
                            std::initializer_list<platform::Argb> colors) {
        auto animation = std::make_shared<ZelAnimation>(key);
        for (const platform::Argb color : colors)
            animation->addFrame(platform::Bitmap(width, height, color), -width / 2.0, -height / 2.0);
        ZelAnimation::toCache(animation);
    }

    platform::HeadlessPlatform machine;
};

/// Matches a call that throws with exactly that message.
inline auto FailsWith(const std::string& message) {
    return testing::ThrowsMessage<std::exception>(testing::StrEq(message));
}

/// The same frames, pixel for pixel, in the same places.
inline void expectSameFrames(const ZelAnimation& cached, const ZelAnimation& built) {
    ASSERT_EQ(cached.totalFrames, built.totalFrames) << cached.name;
    for (int i = 0; i < built.totalFrames; ++i) {
        EXPECT_EQ(cached.offsetX[i], built.offsetX[i]) << cached.name << " frame " << i + 1;
        EXPECT_EQ(cached.offsetY[i], built.offsetY[i]) << cached.name << " frame " << i + 1;
        EXPECT_TRUE(*cached.frames[i] == *built.frames[i]) << cached.name << " frame " << i + 1;
    }
}
