#include "ContactSheet.h"

#include <algorithm>

#include "platform/text/TextField.h"

using platform::Argb;
using platform::Bitmap;
using platform::PixelRect;

namespace {

constexpr int PAGE_WIDTH = 1400;
/// The most that a PNG can hold here; a longer sheet goes on in another column of pages.
constexpr int PAGE_HEIGHT = 32000;
constexpr int GAP = 4;
constexpr int BLOCK_GAP = 12;
constexpr int TITLE_HEIGHT = 19;
constexpr int NUMBER_HEIGHT = 13;
constexpr int CROSS_ARM = 3;
constexpr Argb PAPER = 0xFF17131D;
constexpr Argb TITLE_COLOR = 0xFFFFFFFF;
constexpr Argb NUMBER_COLOR = 0xFFA59DB3;
constexpr Argb CROSS_COLOR = 0xFF00FFFF;

std::unique_ptr<platform::TextField> label(const std::string& text, int size, Argb color) {
    auto field = std::make_unique<platform::TextField>(platform::TextFormat{"", size, color});
    field->setAutoSize(true);
    field->setText(text);
    return field;
}

/// Draws it as the game would.
void drawCached(Bitmap& target, const Reel::Frame& frame, int originX, int originY) {
    if (!frame.cached) return;
    target.draw(*frame.cached,
                platform::Matrix().translate(originX + frame.picture.x, originY + frame.picture.y));
}

/// One reel's title and its grid of frames.
class Block {
public:
    explicit Block(const Reel& reel)
        : _reel(reel),
          _title(label(reel.key, 14, TITLE_COLOR)),
          _cell(reel.bounds().grown(1).united(PixelRect{0, 0, 1, 1}.grown(2 * CROSS_ARM))) {
        const int count = static_cast<int>(reel.frames.size());
        _columns = std::clamp((PAGE_WIDTH - BLOCK_GAP) / pitchX(), 1, count);
        area.width = std::max(_columns * pitchX(), platform::toInt(_title->width()));
        area.height = TITLE_HEIGHT + (count + _columns - 1) / _columns * pitchY();
    }

    PixelRect area;

    void paint(Bitmap& sheet, Argb background) const {
        _title->paint(sheet, platform::Matrix().translate(area.x, area.y), {});
        int index = 0;
        for (const Reel::Frame& frame : _reel.frames) {
            const int left = area.x + index % _columns * pitchX();
            const int top = area.y + TITLE_HEIGHT + index / _columns * pitchY();
            sheet.fill({left, top, _cell.width, _cell.height}, background);
            paintFrame(sheet, frame, left - _cell.x, top - _cell.y);
            ++index;
        }
    }

private:
    int pitchX() const { return _cell.width + GAP; }
    int pitchY() const { return _cell.height + (_reel.totalFrames > 1 ? NUMBER_HEIGHT : 0); }

    void paintFrame(Bitmap& sheet, const Reel::Frame& frame, int x, int y) const {
        drawCached(sheet, frame, x, y);
        sheet.fill({x - CROSS_ARM, y, 2 * CROSS_ARM + 1, 1}, CROSS_COLOR);
        sheet.fill({x, y - CROSS_ARM, 1, 2 * CROSS_ARM + 1}, CROSS_COLOR);
        if (_reel.totalFrames == 1) return;
        label(std::to_string(frame.number), 10, NUMBER_COLOR)
            ->paint(sheet, platform::Matrix().translate(x + _cell.x - 2, y + _cell.bottom() - 2), {});
    }

    const Reel& _reel;
    std::unique_ptr<platform::TextField> _title;
    PixelRect _cell;  ///< About the registration point.
    int _columns;
};

/// Places the blocks as words on a page, and gives the box around them.
PixelRect flow(std::vector<Block>& blocks) {
    PixelRect whole;
    PixelRect row;
    for (Block& block : blocks) {
        PixelRect& area = block.area;
        if (row.width + area.width > PAGE_WIDTH) row = {row.x, row.bottom()};
        if (row.y + area.height > PAGE_HEIGHT) row = {whole.right(), 0};
        area.x = row.right() + GAP;
        area.y = row.y + GAP;
        row.width += area.width + BLOCK_GAP - GAP;
        row.height = std::max(row.height, area.height + 2 * GAP);
        whole = whole.united(row);
    }
    return whole;
}

}  // namespace

Bitmap contactSheet(std::span<const Reel> reels, Argb background) {
    std::vector<Block> blocks(reels.begin(), reels.end());
    const PixelRect whole = flow(blocks);
    Bitmap sheet(whole.right(), whole.bottom(), PAPER);
    for (const Block& block : blocks) block.paint(sheet, background);
    return sheet;
}

Bitmap still(const Reel& reel, Argb background) {
    const PixelRect area = reel.bounds();
    Bitmap picture(std::max(area.width, 1), std::max(area.height, 1), background);
    drawCached(picture, reel.frames[0], -area.x, -area.y);
    return picture;
}
