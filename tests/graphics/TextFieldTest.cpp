/*
 * Checks how text is laid out, decoded, painted and selected, by reading sizes and pixels back.
 * Tests that need exact positions use a font of plain blocks, so places can be worked out by hand:
 * with left alignment, character n of line m has its block at x = 2 + 5n, y = 4 + 10m, the first 2
 * pixels being the field's margin. Such a test colours the characters it asks about, paints the
 * field into a bitmap and compares the bounds of that colour.
 */
#include "graphics/Pictures.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace platform {
namespace {

/// Every character is a block of 4 x 6 pixels in a cell of 5 x 10.
class BlockFont : public Font {
    LineBox lineBox(int) const override { return {10, 8}; }
    double advance(char32_t, double) const override { return 5; }
    // The top of a block on the first line is margin 2 + baseline 8 - 6 = 4.
    Glyph drawGlyph(char32_t, int, double) const override { return {Bitmap(4, 6, WHITE), 0, -6}; }
};

TextFormat blocks(Argb color, TextAlign align = TextAlign::LEFT) {
    registerFont("blocks", std::make_shared<BlockFont>());
    return {.font = "blocks", .size = 8, .color = color, .align = align};
}

Bitmap pictureOf(const TextField& field) {
    Bitmap picture(toInt(field.width()), toInt(field.height()));
    field.paint(picture, {}, {});
    return picture;
}

TEST(TextField, ALabelHasCentredCapitalsAndRoomForItsOutline) {
    for (int size = 14; size <= 30; ++size) {
        SCOPED_TRACE(size);
        TextField field({.font = "any", .size = size, .color = WHITE});
        field.setAutoSize(true);
        field.setText("HE");
        const PixelRect capitals = pictureOf(field).visibleBounds();
        // A line takes 1.15 times the font size and the margins 2 pixels above and below, so size
        // 20 gives 23 + 4 = 27. The tolerance allows for rounding to a whole pixel.
        EXPECT_NEAR(field.height(), 1.15 * size + 4, 0.51);
        EXPECT_NEAR(capitals.y + capitals.height / 2.0, field.height() / 2, 0.5);

        field.setText("Wavy jog 1/2, QA");
        field.setFilters({{.strength = 8}});
        const Bitmap label = pictureOf(field);
        const PixelRect room = boundsOf(label, WHITE).grown(2);
        // The intersection equals the room only if the visible pixels reach at least 2 beyond the
        // white letters on all four sides.
        EXPECT_EQ(label.visibleBounds().intersected(room), room);
    }
}

TEST(TextField, TheBuiltInFontKernsAndBoldIsWider) {
    const auto widthOf = [](std::string_view text, bool bold = false) {
        TextField field({.font = "", .size = 40, .bold = bold});
        field.setText(text);
        return field.textWidth();
    };
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 2);
    EXPECT_GT(widthOf("AV", true), widthOf("AV"));
}

// The 44 pixels less two margins hold 8 cells, so "cccc" wraps. "éa bb" takes 25 of 40 and leaves
// 15: the second word moves from 17 to 32 when aligned right, and to 24 (from 24.5) when centred.
// Justifying gives the whole 15 to the single space, but leaves the last line at the left.
TEST(TextField, WrapsAtWordsAndAlignsEachLine) {
    const struct {
        TextAlign align;
        int secondWord, lastWord;
    } cases[] = {{TextAlign::LEFT, 17, 2},
                 {TextAlign::RIGHT, 32, 22},
                 {TextAlign::CENTER, 24, 12},
                 {TextAlign::JUSTIFY, 32, 2}};
    for (const auto& [align, secondWord, lastWord] : cases) {
        TextField field(blocks(WHITE, align));
        field.setSize(44, 40);
        field.setWordWrap(true);
        field.setText("éa bb cccc");
        // Positions count characters, not bytes: é is two bytes, yet "bb" is 3 to 5. An end past
        // the text, such as 99 below, is accepted.
        field.setFormat(blocks(RED, align), 3, 5);
        field.setFormat(blocks(BLUE, align), 6, 99);
        EXPECT_EQ(boundsOf(pictureOf(field), RED), (PixelRect{secondWord, 4, 9, 6}));
        EXPECT_EQ(boundsOf(pictureOf(field), BLUE), (PixelRect{lastWord, 14, 19, 6}));
    }
}

TEST(TextField, AWordTooLongForALineBreaksAfterItsLastSlashThatFitsOrWhereItRunsOut) {
    // The number is the index of the character that must open the second line. Eight cells fit, so
    // "ab/cd/" breaks at 6. A slash at the very start gives no break, and that word is cut after 8
    // characters like one without slashes.
    for (const auto& [text, wrapped] :
         {std::pair{"ab/cd/efghijk", 6}, {"a/bcdefghijk", 2}, {"/bcdefghijk", 8}, {"abcdefghijk", 8}}) {
        TextField field(blocks(WHITE));
        field.setSize(44, 40);
        field.setWordWrap(true);
        field.setText(text);
        field.setFormat(blocks(RED), wrapped, wrapped + 1);
        EXPECT_EQ(boundsOf(pictureOf(field), RED), (PixelRect{2, 14, 4, 6})) << text;
    }
}

TEST(TextField, SizesItselfToItsLines) {
    TextFormat format = blocks(WHITE);
    format.leading = -3;
    TextField field(format);
    field.setAutoSize(true);
    // An empty field still has one line, and leading counts only between lines: 10 + 4 = 14 here,
    // and 10 - 3 + 10 + 4 = 21 for two lines.
    EXPECT_EQ(field.bounds(), (Rect{0, 0, 4, 14}));
    field.setText("ab\nabcdefg");
    EXPECT_EQ(field.bounds(), (Rect{0, 0, 39, 21}));

    field.setWordWrap(true);
    field.setSize(19, 0);
    // Three cells fit in 19 - 4 pixels, giving "ab", "abc", "def" and "g": 10 + 3 * 7 + 4 = 35.
    EXPECT_EQ(field.bounds(), (Rect{0, 0, 19, 35}));
    field.setSize(0, 0);
    // Without room for a single cell, a line still takes one character, so the layout comes to an
    // end: 2 + 7 lines.
    EXPECT_EQ(field.numLines(), 9);
}

// In these cases a byte that belongs to no valid sequence is replaced by itself, so a cut sequence
// of two bytes gives two replacements and an encoded surrogate three.
TEST(TextField, BrokenUtf8BecomesReplacementCharacters) {
    const std::pair<std::string_view, std::string_view> cases[] = {{"é€😀", "é€😀"},
                                                                   {"a\xFFz", "a\uFFFDz"},
                                                                   {"\xE2\x82", "\uFFFD\uFFFD"},
                                                                   {"\xC0\x80", "\uFFFD\uFFFD"},
                                                                   {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"}};
    TextField field({});
    for (const auto& [given, kept] : cases) {
        field.setText(given);
        EXPECT_EQ(field.text(), kept);
        pictureOf(field);
    }
}

TEST(TextField, ALogKeepsItsColoursAsItScrolls) {
    TextField log(blocks(WHITE));
    log.setAutoSize(true);
    for (int line = 0; line < 5000; ++line) {
        log.appendText("é ", blocks(WHITE));
        log.appendText("abc\n", blocks(line == 4998 ? RED : WHITE));
        if (line >= 4000) log.removeFirstLine();
    }
    // The text ends in a line break, which opens an empty last line after the 4000 that are left.
    EXPECT_EQ(log.numLines(), 4001);
    EXPECT_EQ(log.length(), 4000 * 6);
    EXPECT_EQ(log.text().size(), 4000U * 7);

    Bitmap band(40, 40);
    // The bottom of the log is moved to y = 40. The red line is the third from the end, so its
    // blocks start at y = 10 and the clip at 13 leaves 3 of their 6 rows. Two cells precede it: x
    // = 2 + 10.
    log.paint(band, Matrix().translate(0, 40 - log.height()), {.clip = PixelRect{0, 0, 40, 13}});
    EXPECT_EQ(boundsOf(band, RED), (PixelRect{12, 10, 14, 3}));
}

TEST(TextField, DraggingSelectsUntilAPressElsewhere) {
    Stage stage(200, 200);
    const auto field = stage.spawnChild<TextField>(blocks(WHITE));
    field->x = 50;
    field->setText("abcd\néfgh");
    const auto drag = [&](Point from, Point to) {
        stage.movePointer(from);
        stage.pressButton(PointerButton::LEFT);
        stage.movePointer(to);
        stage.releaseButton(PointerButton::LEFT);
        stage.movePointer({0, 0});
        return field->selectedText();
    };
    const Bitmap plain = stage.render();
    EXPECT_EQ(drag({62, 16}, {57, 5}), "");

    field->selectable = true;
    // The press at 62 is 10 pixels into the text of line two, between é, f and g, h; the release
    // at 57 is after the "a" of line one. Dragging backwards selects the same range as dragging
    // forwards.
    EXPECT_EQ(drag({62, 16}, {57, 5}), "bcd\néf");
    EXPECT_NE(stage.render(), plain);
    EXPECT_EQ(drag({62, 16}, {190, 190}), "gh");
    // This press lands left of the field, which starts at x = 50, and so clears the selection
    // although the pointer then moves over the text.
    EXPECT_EQ(drag({10, 10}, {62, 16}), "");
    EXPECT_EQ(stage.render(), plain);
}

}  // namespace
}  // namespace platform
