/*
 * Turns the lines of a clip into layers for one frame. A walk over the script hands each layer
 * line to addLayer, which checks its span of frames, works out its matrix and effects, opens
 * groups where they are needed, and then adds the used clip, the line's own content and its
 * children. Matrices are multiplied on the way down, so that a leaf carries its full placement. A
 * used clip without a name is unfolded into the same pose by a further Poser; a named one becomes
 * a single layer that the nest callback supplies.
 */
#include "platform/clips/Poser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Numbers.h"

namespace platform::clips {
namespace {

using enum Property;

// Stands in for a search for cycles: clips that use each other in a circle would otherwise recurse
// without end.
constexpr int DEEPEST_NESTING = 48;
constexpr double DEGREE = std::numbers::pi / 180;
constexpr Argb WHITE = 0xFFFFFFFF;

// What a layer gets where it says nothing.
constexpr double USUAL_BLUR = 8;
constexpr double USUAL_STRENGTH = 1.5;
constexpr double USUAL_LINE = 2;
constexpr double USUAL_SIZE = 16;

Matrix placementOf(const Properties& properties) {
    const double scale = properties.number(SCALE, 1);
    Matrix matrix{scale * properties.number(SX, 1), 0, 0, scale * properties.number(SY, 1)};
    // The slant is taken from the vertical scale, so it grows with the layer: SY 2 and SKEW 45
    // give c = 2 · tan 45° = 2.
    if (properties.has(SKEW)) matrix.c = matrix.d * std::tan(properties.number(SKEW, 0) * DEGREE);
    if (properties.has(ROT)) matrix.rotate(properties.number(ROT, 0) * DEGREE);
    return matrix.translate(properties.number(X, 0), properties.number(Y, 0));
}

BlendMode blendOf(const Properties& properties) {
    const std::string word = properties.word(BLEND);
    if (word.empty() || word == "normal") return BlendMode::NORMAL;
    if (word == "add") return BlendMode::ADD;
    if (word == "multiply") return BlendMode::MULTIPLY;
    if (word == "screen") return BlendMode::SCREEN;
    throw Mistake("unknown blend " + inQuotes(word));
}

Effects effectsOf(const Properties& properties) {
    // Alpha goes through a byte and back, so one too faint for the first step becomes exactly 0,
    // which addLayer tests for.
    Effects effects{toByte(properties.number(ALPHA, 1)) / 255.0, blendOf(properties)};
    const Argb tint = properties.color(TINT, 0);
    // A share of 0 leaves the tint at 0 whatever its colour, so that the effects can still equal
    // the default and need no group.
    if (const unsigned share = toByte(alphaOf(tint) / 255.0 * properties.number(MIX, 1))) {
        effects.tint = share << 24 | (tint & ~OPAQUE);
    }
    const Argb glow = properties.color(GLOW, 0);
    const double blur = properties.number(BLUR, USUAL_BLUR);
    const double strength = properties.number(STRENGTH, USUAL_STRENGTH);
    // All three stay 0 unless the glow can show. A blur or strength left over would make the
    // effects differ from the default and open a group for nothing.
    if (alphaOf(glow) > 0 && blur > 0 && strength > 0) {
        effects.glow = glow;
        effects.blur = blur;
        effects.strength = strength;
    }
    return effects;
}

/// The share of a text or a shape that lies left of its pivot.
double anchorOf(const Properties& properties) {
    const std::string word = properties.word(ALIGN);
    if (word.empty() || word == "center") return 0.5;
    if (word == "left") return 0;
    if (word == "right") return 1;
    throw Mistake("unknown align " + inQuotes(word));
}

Ink inkOf(const Properties& properties, Argb usualFill) {
    const Argb outline = properties.color(OUTLINE, 0);
    // The width is 0 when the outline is clear, so that bounds and strokes can go by the width
    // alone.
    const double line = alphaOf(outline) > 0 ? std::max(properties.number(LINE, USUAL_LINE), 0.0) : 0;
    return {properties.color(FILL, usualFill), outline, line};
}

Figure figureOf(Keyword keyword, const Properties& properties) {
    if (!properties.has(W) || !properties.has(H)) throw Mistake("a shape needs 'w' and 'h'");
    const double width = properties.number(W, 0);
    const double height = properties.number(H, 0);
    // The pivot is the origin: a width of 40 aligned right runs from x −40 to 0, and the height is
    // centred on it.
    const Rect area{-width * anchorOf(properties), -height / 2, width, height};
    const Ink ink = inkOf(properties, properties.has(OUTLINE) ? 0 : WHITE);
    return {keyword == Keyword::OVAL, area, properties.number(RADIUS, 0), ink};
}

Lettering::Style styleOf(std::string text, const Properties& properties) {
    return {.text = std::move(text),
            .size = std::max(properties.number(SIZE, USUAL_SIZE), 0.0),
            .ink = inkOf(properties, WHITE),
            .anchor = anchorOf(properties),
            .wrap = properties.number(WRAP, 0),
            .fit = properties.number(FIT, 0),
            .leading = properties.number(LEADING, 0)};
}

/// Gives the list of the new group's own layers.
Pose& openGroup(Pose& pose, Group group, const Matrix& matrix = {}) {
    pose.push_back({std::move(group), matrix});
    // The reference points into the last element of the pose, so it holds only until something
    // more is pushed onto that same pose.
    return std::get<Group>(pose.back().content).layers;
}

}  // namespace

Pose Poser::pose(Studio& studio, const Timeline& timeline, int frame, int depth, const Nest& nest) {
    Pose pose;
    Poser(studio, timeline, frame, depth, nest).addLayers(timeline.clip().line->children, {}, pose);
    return pose;
}

// The scope is read at the frame that the timeline settles on, which relies on _frame being
// declared before _scope.
Poser::Poser(Studio& studio, const Timeline& timeline, int frame, int depth, const Nest& nest)
    : _studio(studio),
      _nest(nest),
      _depth(depth),
      _frame(timeline.posedFrame(frame)),
      _scope(timeline.scopeAt(_frame)) {}

void Poser::addLayers(const std::vector<Line>& lines, const Parent& parent, Pose& pose) {
    Pose* open = &pose;
    const auto visit = [&](const Line& line) {
        // A mask gives back the list inside its group, so the lines after it land there until this
        // walk ends. A second mask nests in the first.
        if (line.isLayer()) open = &addLayer(line, parent, *open);
    };
    _studio.script.walk(lines, _scope, std::cref(visit));
}

Pose& Poser::addLayer(const Line& line, const Parent& parent, Pose& pose) {
    Properties properties(_studio.script, line, _scope, _frame);
    std::optional<Timeline> used;
    // The timeline is given the address of the properties, which are declared first and so outlive
    // it.
    if (line.keyword == Keyword::USE)
        used.emplace(_studio.script.clip(line.argument(_scope).text()), &properties);

    const double from = properties.number(FROM, 1);
    // Without TO the limit is the current frame itself, so the layer stays to the end. A mask
    // outside its span opens no group, and the lines after it are not cut.
    if (_frame < from || _frame > properties.number(TO, _frame)) return pose;
    const Effects effects = effectsOf(properties);
    if (effects.alpha == 0) return pose;

    const Parent place{placementOf(properties).concat(parent.matrix),
                       std::max(parent.firstFrame, toInt(std::ceil(from)))};
    const bool isMask = line.keyword == Keyword::MASK;
    Pose& masked =
        isMask ? openGroup(pose, {.layers = {}, .mask = figureOf(line.keyword, properties)}, place.matrix)
               : pose;
    // The effects of a mask open a second group within the mask's own. It takes the line's
    // children, while later siblings go to the outer list: cut by the mask, but untouched by its
    // effects.
    Pose& own = effects == Effects{} ? masked : openGroup(masked, {.layers = {}, .effects = effects});
    if (used) addClip(*used, properties, place, own);
    addContent(line, properties, place.matrix, own);
    if (!line.children.empty()) addLayers(line.children, place, own);
    return masked;
}

void Poser::addContent(const Line& line, const Properties& properties, const Matrix& matrix, Pose& pose) {
    if (line.keyword == Keyword::PIECE) {
        pose.push_back({&_studio.gallery.piece(line.argument(_scope).text()), matrix});
    } else if (line.keyword == Keyword::TEXT) {
        pose.push_back(
            {&_studio.gallery.lettering(styleOf(line.argument(_scope).text(), properties)), matrix});
    } else if (line.keyword == Keyword::RECT || line.keyword == Keyword::OVAL) {
        pose.push_back({figureOf(line.keyword, properties), matrix});
    }
}

void Poser::addClip(const Timeline& used, const Properties& properties, const Parent& place, Pose& pose) {
    if (_depth >= DEEPEST_NESTING) throw Mistake("the clip " + inQuotes(used.clip().name) + " uses itself");
    // The hair keeps a keyframed 2.9999… from falling back to frame 2.
    double frame = std::floor(properties.number(FRAME, _frame - place.firstFrame + 1) + 1e-9);
    // Wraps into 1 to the length: with 10 frames, 23 gives 23 − 10 · 2 = 3, and 0 gives 0 + 10 =
    // 10.
    if (properties.flag(LOOP)) frame -= used.frames() * std::floor((frame - 1) / used.frames());

    if (properties.has(NAME)) {
        pose.push_back({&_nest(properties.word(NAME), used, toInt(frame), _depth + 1), place.matrix});
    } else {
        // The new parent starts again at first frame 1, as frames below it are counted on the used
        // clip's own timeline.
        Poser(_studio, used, toInt(frame), _depth + 1, _nest)
            .addLayers(used.clip().line->children, {place.matrix}, pose);
    }
}

}  // namespace platform::clips
