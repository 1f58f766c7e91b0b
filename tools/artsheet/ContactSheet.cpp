/*
 * Lays reels out as titled grids of frames and paints them page by page. blocksOf() cuts the reels
 * into blocks that fit a page, flow() gives each block its position and each page its range of
 * blocks, and contactSheet() then paints and hands over one page after another. Blocks are painted
 * at the position that flow() stored in them, so it has to run first. They refer to the caller's
 * reels and must not outlive them.
 */
#include "ContactSheet.h"

#include <algorithm>

#include "platform/text/TextField.h"

using platform::Argb;
using platform::Bitmap;
using platform::PixelRect;

namespace {

/// Common picture viewers open a page of this size.
constexpr int PAGE_WIDTH = 1400;
constexpr int PAGE_HEIGHT = 4000;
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
    // The field takes the size of its text, so Block can read the width of a long title.
    field->setAutoSize(true);
    field->setText(text);
    return field;
}

/// Draws it as the game would.
void drawCached(Bitmap& target, const Reel::Frame& frame, int originX, int originY) {
    // A frame without a picture leaves its cell in the plain background.
    if (!frame.cached) return;
    target.draw(*frame.cached,
                platform::Matrix().translate(originX + frame.picture.x, originY + frame.picture.y));
}

/// One reel's title and its grid of frames, or of some of them.
class Block {
public:
    // The cell covers all frames of the reel with a margin of 1. It also takes in the registration
    // point with 6 pixels around it, so the cross, whose arms are 3 long, fits even where the art
    // lies far away.
    Block(const Reel& reel, std::span<const Reel::Frame> frames)
        : _reel(reel),
          _frames(frames),
          _title(label(reel.key, 14, TITLE_COLOR)),
          _cell(reel.bounds().grown(1).united(PixelRect{0, 0, 1, 1}.grown(2 * CROSS_ARM))) {
        // The parts of a reel share its grid.
        const int count = static_cast<int>(reel.frames.size());
        // A cell 96 wide has a pitch of 100, which gives 1388 / 100 = 13 columns, or fewer for a
        // reel with fewer frames. A cell wider than the page still gets one column. The rows are
        // rounded up: 14 frames make 2.
        _columns = std::clamp((PAGE_WIDTH - BLOCK_GAP) / pitchX(), 1, count);
        const int rows = (static_cast<int>(frames.size()) + _columns - 1) / _columns;
        area.width = std::max(_columns * pitchX(), platform::toInt(_title->width()));
        area.height = TITLE_HEIGHT + rows * pitchY();
    }

    // The constructor sets the size and flow() the position.
    PixelRect area;

    /// As many as fill a page, one row at least.
    std::size_t framesPerPage() const {
        return static_cast<std::size_t>(_columns *
                                        std::max(1, (PAGE_HEIGHT - TITLE_HEIGHT - 2 * GAP) / pitchY()));
    }

    void paint(Bitmap& sheet, Argb background) const {
        _title->paint(sheet, platform::Matrix().translate(area.x, area.y), {});
        int index = 0;
        for (const Reel::Frame& frame : _frames) {
            const int left = area.x + index % _columns * pitchX();
            const int top = area.y + TITLE_HEIGHT + index / _columns * pitchY();
            sheet.fill({left, top, _cell.width, _cell.height}, background);
            // Moves from the cell's corner to the registration point: with _cell.x at -6 and the
            // cell at 100, the point lies at 106.
            paintFrame(sheet, frame, left - _cell.x, top - _cell.y);
            ++index;
        }
    }

private:
    int pitchX() const { return _cell.width + GAP; }
    // Leaves room for a number under the same condition as paintFrame() draws one, so the two have
    // to change together.
    int pitchY() const { return _cell.height + (_reel.totalFrames > 1 ? NUMBER_HEIGHT : 0); }

    void paintFrame(Bitmap& sheet, const Reel::Frame& frame, int x, int y) const {
        drawCached(sheet, frame, x, y);
        // Drawn after the frame, so the art cannot cover the cross.
        sheet.fill({x - CROSS_ARM, y, 2 * CROSS_ARM + 1, 1}, CROSS_COLOR);
        sheet.fill({x, y - CROSS_ARM, 1, 2 * CROSS_ARM + 1}, CROSS_COLOR);
        if (_reel.totalFrames == 1) return;
        label(std::to_string(frame.number), 10, NUMBER_COLOR)
            ->paint(sheet, platform::Matrix().translate(x + _cell.x - 2, y + _cell.bottom() - 2), {});
    }

    const Reel& _reel;
    std::span<const Reel::Frame> _frames;
    std::unique_ptr<platform::TextField> _title;
    PixelRect _cell;  ///< About the registration point.
    int _columns;
};

/// A block for each reel, and for a reel that is taller than a page one for each page's worth of it.
std::vector<Block> blocksOf(std::span<const Reel> reels) {
    std::vector<Block> blocks;
    for (const Reel& reel : reels) {
        std::span<const Reel::Frame> frames = reel.frames;
        // This block serves just to work out the grid of the whole reel.
        const std::size_t perPage = Block(reel, frames).framesPerPage();
        // With 500 to a page, 1100 frames give blocks of 500, 500 and 100. Exactly 500 give one
        // block and no empty one after it.
        for (; frames.size() > perPage; frames = frames.subspan(perPage))
            blocks.emplace_back(reel, frames.first(perPage));
        blocks.emplace_back(reel, frames);
    }
    return blocks;
}

/// The blocks from `begin` to `end`, and the box around them.
struct Page {
    std::size_t begin = 0, end = 0;
    PixelRect box;
};

/// Places the blocks as words on pages, each on the page after the one before it.
std::vector<Page> flow(std::vector<Block>& blocks) {
    std::vector<Page> pages(1);
    PixelRect row;
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        PixelRect& area = blocks[index].area;
        // Starts a new row below the current one. If the row is still empty its height is 0, so a
        // block that is too wide stays where it is.
        if (row.width + area.width > PAGE_WIDTH) row = {0, row.bottom()};
        // A block too tall for the page opens a new one only if this page already holds something,
        // which avoids empty pages.
        if (row.y + area.height > PAGE_HEIGHT && pages.back().end > pages.back().begin) {
            pages.push_back({.begin = index, .end = index, .box = {}});
            row = {};
        }
        area.x = row.right() + GAP;
        area.y = row.y + GAP;
        // A grid 100 wide covers 4 to 104 and the next block begins at 112. With the GAP that ends
        // each grid, that leaves 12 between the cells of neighbours.
        row.width += area.width + BLOCK_GAP - GAP;
        row.height = std::max(row.height, area.height + 2 * GAP);
        pages.back().box = pages.back().box.united(row);
        pages.back().end = index + 1;
    }
    return pages;
}

}  // namespace

void contactSheet(std::span<const Reel> reels, Argb background, const PageWriter& write) {
    std::vector<Block> blocks = blocksOf(reels);
    // All pages are laid out before the first is drawn, so the writer knows the count from the
    // start.
    const std::vector<Page> pages = flow(blocks);
    for (std::size_t number = 1; number <= pages.size(); ++number) {
        const Page& page = pages[number - 1];
        Bitmap sheet(page.box.right(), page.box.bottom(), PAPER);
        for (std::size_t index = page.begin; index < page.end; ++index)
            blocks[index].paint(sheet, background);
        write(sheet, static_cast<int>(number), static_cast<int>(pages.size()));
    }
}

Bitmap still(const Reel& reel, Argb background) {
    const PixelRect area = reel.bounds();
    // At least 1 by 1, so a reel with empty bounds still gives a picture.
    Bitmap picture(std::max(area.width, 1), std::max(area.height, 1), background);
    // Shifts the top left corner of the bounds to 0, 0. The reel has to have a frame.
    drawCached(picture, reel.frames[0], -area.x, -area.y);
    return picture;
}
