/*
 * Turns the characters of an OpenType font into Cairo paths, widths and glyph pictures. `Face`
 * reads each outline and each pair's kerning once, in ems, and keeps them under a lock; the
 * methods of `OutlineFont` multiply by the size, so one reading serves every size. Outlines come
 * from FreeType through `OutlineReader`, and kerning from shaping two characters with HarfBuzz.
 * `measure` and `appendText` both go through `walk`, so a measured width agrees with where the
 * characters are put. The font's bytes are borrowed throughout and must stay in place.
 */
#include "platform/text/OutlineFont.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <array>
#include <cmath>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <vector>

#include "platform/Resources.h"
#include "platform/graphics/CairoCanvas.h"
#include "platform/text/Utf8.h"

platform::Resources fontFiles();

namespace platform {

namespace {

constexpr double LINE_HEIGHT = 1.15;  ///< In ems.

// Makes a C library's release function part of the pointer's type, so a `Handle` is no larger than
// a plain pointer and does not call it for null.
template <auto RELEASE>
struct Releaser {
    void operator()(auto* handle) const { RELEASE(handle); }
};
template <class T, auto RELEASE>
using Handle = std::unique_ptr<T, Releaser<RELEASE>>;

/// A character's shape in ems, with y pointing down from the baseline.
struct Outline {
    /// Two control points and the end; a straight segment uses only the end.
    struct Segment {
        // A MOVE begins a new contour, and the first segment of a glyph is one.
        enum Kind { MOVE, LINE, CURVE } kind;
        std::array<Point, 3> points;
    };

    std::vector<Segment> segments;
    Rect box;
    double advance = 0;

    // The matrix takes ems to the path's units. Transforming the control points is enough, as a
    // Bézier curve follows its points under any affine matrix.
    void trace(cairo_t* path, const Matrix& matrix) const {
        for (const auto& [kind, points] : segments) {
            const Point end = matrix.apply(points[2]);
            if (kind == Segment::MOVE) {
                // A new contour closes the one before it; the address tells the very first
                // segment, which has none before it. The last contour is closed after the loop.
                if (&kind != &segments.front().kind) cairo_close_path(path);
                cairo_move_to(path, end.x, end.y);
            } else if (kind == Segment::LINE) {
                cairo_line_to(path, end.x, end.y);
            } else {
                const Point first = matrix.apply(points[0]);
                const Point second = matrix.apply(points[1]);
                cairo_curve_to(path, first.x, first.y, second.x, second.y, end.x, end.y);
            }
        }
        if (!segments.empty()) cairo_close_path(path);
    }
};

/// Takes FreeType's walk around a glyph down as segments.
struct OutlineReader {
    using Vector = const FT_Vector*;
    using Segment = Outline::Segment;

    double em;
    std::vector<Segment> segments{};

    // FreeType's y points up and the outline's points down: at 1000 units to the em, a point 700
    // above the baseline gets y = -0.7.
    Point toPoint(Vector v) const {
        return {static_cast<double>(v->x) / em, static_cast<double>(-v->y) / em};
    }

    // A callback for FreeType's C interface, which passes the reader back as `self`; a result
    // other than 0 would stop the walk.
    template <Segment::Kind KIND>
    static int straight(Vector end, void* self) {
        auto& reader = *static_cast<OutlineReader*>(self);
        reader.segments.push_back({KIND, {{{}, {}, reader.toPoint(end)}}});
        return 0;
    }

    // Cairo draws only cubic curves, so a quadratic one is raised to a cubic of the same shape:
    // each new control point lies two thirds of the way from an end to the old one. For heights 0,
    // 3, 0 both become 2, and the middle of the curve stays at 1.5.
    static int conic(Vector control, Vector end, void* self) {
        auto& reader = *static_cast<OutlineReader*>(self);
        const auto pulled = [pull = reader.toPoint(control)](Point p) {
            return Point{(p.x + 2 * pull.x) / 3, (p.y + 2 * pull.y) / 3};
        };
        const Point last = reader.toPoint(end);
        // The curve starts where the last segment ended. There is one, since FreeType opens each
        // contour with a move.
        reader.segments.push_back(
            {Segment::CURVE, {pulled(reader.segments.back().points[2]), pulled(last), last}});
        return 0;
    }

    static int cubic(Vector first, Vector second, Vector end, void* self) {
        auto& reader = *static_cast<OutlineReader*>(self);
        reader.segments.push_back(
            {Segment::CURVE, {reader.toPoint(first), reader.toPoint(second), reader.toPoint(end)}});
        return 0;
    }

    void read(FT_Outline& outline) {
        const FT_Outline_Funcs steps{straight<Segment::MOVE>, straight<Segment::LINE>, conic, cubic, 0, 0};
        FT_Outline_Decompose(&outline, &steps, this);
    }
};

}  // namespace

/// The font file, and what has been read from it so far. FreeType has the outlines, but does not read the
/// table in which OpenType keeps its kerning; HarfBuzz does.
class OutlineFont::Face {
public:
    // Neither library copies the bytes. `_library` takes its handle before the face is opened, so
    // it is released even when this throws.
    explicit Face(std::string_view bytes) {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        if (FT_Init_FreeType(&library) == 0) {
            _library.reset(library);
            FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                               static_cast<FT_Long>(bytes.size()), 0, &face);
        }
        if (!face) throw std::runtime_error("Not a font.");
        _face.reset(face);

        const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
            bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
        // The font holds its own references to the face and the blob, so the local handles may go
        // at the end of the constructor. Its scale starts as the font's units per em, which
        // `readKerning` relies on.
        _shaper.reset(hb_font_create(tables.get()));
    }

    const Outline& outline(char32_t character) {
        return remembered(_outlines, character, [&] { return readOutline(character); });
    }

    /// In ems.
    double kerning(char32_t left, char32_t right) {
        return remembered(_kerning, std::pair{left, right}, [&] { return readKerning(left, right); });
    }

private:
    double em() const { return _face->units_per_EM; }

    /// What is kept under the key, read first if it is not yet. Readers share the lock; one that meets a new
    /// key takes it alone, as FreeType's face is for one thread at a time.
    template <class Map>
    const Map::mapped_type& remembered(Map& kept, const Map::key_type& key, auto read) {
        {
            const std::shared_lock shared(_lock);
            if (const auto entry = kept.find(key); entry != kept.end()) return entry->second;
        }
        const std::scoped_lock alone(_lock);
        // Another thread may have added the key between the two locks, in which case nothing is
        // read again. `read` runs with the lock held and must not come back here. The reference
        // outlives the lock, because map entries do not move and none is removed.
        const auto [entry, isNew] = kept.try_emplace(key);
        if (isNew) entry->second = read();
        return entry->second;
    }

    Outline readOutline(char32_t character) const {
        // Unscaled loading gives the font's own units. A glyph that cannot be loaded becomes an
        // empty outline without advance, and is remembered like others.
        if (FT_Load_Char(_face.get(), character, FT_LOAD_NO_SCALE) != 0) return {};
        OutlineReader reader{em()};
        // FreeType has one glyph slot per face, which the next load overwrites, so everything
        // needed is copied out now.
        reader.read(_face->glyph->outline);
        const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
        const auto ems = [this](FT_Pos units) { return static_cast<double>(units) / em(); };
        return {
            std::move(reader.segments),
            {ems(metrics.horiBearingX), -ems(metrics.horiBearingY), ems(metrics.width), ems(metrics.height)},
            ems(metrics.horiAdvance)};
    }

    // The kerning is what shaping adds to the first glyph's advance: if a glyph of 600 units
    // advances by 560 before its neighbour, the pair has -40, or -0.04 at 1000 units to the em.
    double readKerning(char32_t left, char32_t right) const {
        const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        const std::array<hb_codepoint_t, 2> pair{left, right};
        hb_buffer_add_codepoints(buffer.get(), pair.data(), 2, 0, 2);
        // Set by hand, since HarfBuzz does not work out the direction and script by itself.
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
        hb_shape(_shaper.get(), buffer.get(), nullptr, 0);
        if (hb_buffer_get_length(buffer.get()) != 2) return 0;  // They would form a ligature.
        const hb_codepoint_t first = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
        const hb_position_t kerned = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance;
        return (kerned - hb_font_get_glyph_h_advance(_shaper.get(), first)) / em();
    }

    // Members are destroyed from the last to the first, so the face is released before the library
    // that it belongs to.
    Handle<FT_LibraryRec_, FT_Done_FreeType> _library;
    Handle<FT_FaceRec_, FT_Done_Face> _face;
    Handle<hb_font_t, hb_font_destroy> _shaper;
    std::shared_mutex _lock;  ///< Over the face and what has been read from it.
    std::map<char32_t, Outline> _outlines;
    std::map<std::pair<char32_t, char32_t>, double> _kerning;
};

OutlineFont::OutlineFont(std::string_view bytes) : _face(std::make_unique<Face>(bytes)) {}
OutlineFont::~OutlineFont() = default;

const OutlineFont& OutlineFont::builtIn() {
    // Made once, at the first call, even if several threads arrive together.
    static const OutlineFont font(fontFiles().begin()->bytes);
    return font;
}

LineBox OutlineFont::lineBox(int size) const {
    const int height = toInt(std::round(LINE_HEIGHT * size));
    // At size 20 the line is 23 high. Were the capitals 14 high, the baseline would be (23 + 14) /
    // 2 = 18, with 4 pixels above them and 5 below.
    return {height, (height + toInt(std::round(capHeight(size)))) / 2};
}

double OutlineFont::advance(char32_t character, double size) const {
    return _face->outline(character).advance * size;
}

double OutlineFont::kerning(char32_t left, char32_t right, double size) const {
    return _face->kerning(left, right) * size;
}

double OutlineFont::capHeight(double size) const {
    // The top of the box is negative, as y points down from the baseline; the capital H stands for
    // all capitals.
    return -_face->outline(U'H').box.y * size;
}

void OutlineFont::appendOutline(cairo_t* path, char32_t character, Point pen, double size) const {
    _face->outline(character).trace(path, {size, 0, 0, size, pen.x, pen.y});
}

template <class Visitor>
double OutlineFont::walk(std::string_view text, double size, double spacing, Visitor visit) const {
    double x = 0;
    char32_t previous = 0;
    for (const char32_t character : decodeUtf8(text)) {
        // Kerning and spacing belong to the gap between two characters, so none come before the
        // first or after the last. After an advance of 10, a kerning of -1 and a spacing of 2 put
        // the next character at 11.
        if (previous != 0) x += kerning(previous, character, size) + spacing;
        visit(character, x);
        x += advance(character, size);
        previous = character;
    }
    return x;
}

double OutlineFont::measure(std::string_view text, double size, double spacing) const {
    return walk(text, size, spacing, [](char32_t, double) {});
}

void OutlineFont::appendText(cairo_t* path, std::string_view text, Point pen, double size,
                             double spacing) const {
    walk(text, size, spacing, [&](char32_t character, double x) {
        appendOutline(path, character, {pen.x + x, pen.y}, size);
    });
}

Glyph OutlineFont::drawGlyph(char32_t character, int size, double shift) const {
    // Capitals are stretched to a whole number of pixels, which keeps their tops as sharp as their feet.
    const double tall = std::round(capHeight(size)) / capHeight(1);
    // Only the height is adjusted, so widths still match `advance`. With capitals of 0.7 em at
    // size 16, 11.2 pixels round to 11, and the vertical scale is 11 / 0.7, about 15.7.
    Matrix matrix{static_cast<double>(size), 0, 0, tall, shift, 0};
    const Outline& outline = _face->outline(character);
    // The box is taken after the shift, which may push the outline over one more pixel column.
    const PixelRect box = PixelRect::around(matrix.apply(outline.box));

    Glyph glyph{Bitmap(box.width, box.height), box.x, box.y};
    const CairoCanvas canvas(glyph.picture);
    // Moves the box's corner to the bitmap's origin; the glyph's `left` and `top` undo this when
    // it is stamped.
    outline.trace(canvas, matrix.translate(-box.x, -box.y));
    cairo_fill(canvas);
    return glyph;
}

}  // namespace platform
