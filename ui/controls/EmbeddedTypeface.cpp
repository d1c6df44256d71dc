/*
 * Builds a JUCE custom typeface from font bytes in memory through FreeType. create opens a
 * FreeType library and a face over the bytes and picks a Unicode character map when the font has
 * one. It hands both to the typeface, whose Face member releases them when the typeface dies.
 * Glyphs are loaded one character at a time on request: the raw outline's contours become a JUCE
 * path scaled so that ascender minus descender is 1, and the path is added with its advance and
 * any kerning against the font's other characters.
 */
#include "ui/controls/EmbeddedTypeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace
{
// Outlines arrive in raw font units with no scaling, bitmap, transform or hinting applied, so the
// division by the font's height later on is the only scaling.
constexpr FT_Int32 outlineInFontUnits = FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_TRANSFORM | FT_LOAD_NO_HINTING;

// One contour of a glyph outline, in FreeType's terms: points on the curve, conic control
// points (two in a row imply an on-curve point half-way) and pairs of cubic control points.
// Coordinates are scaled to a height of 1 with y growing downwards, as JUCE draws them.
bool addContour (juce::Path& path, const FT_Outline& outline, int first, int last, float scale)
{
    const auto x = [&] (int p) { return scale * (float) outline.points[p].x; };
    // Negated because font units grow upwards while JUCE's paths grow downwards.
    const auto y = [&] (int p) { return -scale * (float) outline.points[p].y; };
    const auto tag = [&] (int p) { return FT_CURVE_TAG (outline.tags[p]); };

    for (int p = first; p <= last; ++p)
    {
        if (p == first)
        {
            if (tag (p) == FT_CURVE_TAG_CONIC)
            {
                // A contour opening on a control point starts at its last point, or half-way
                // to it when that is a control point too.
                auto startX = x (last), startY = y (last);
                // For a contour whose points are A (conic), B (on) and C (conic), the implied
                // on-curve point between C and A is their midpoint, so the path starts there.
                if (tag (last) != FT_CURVE_TAG_ON)
                {
                    startX = (x (p) + startX) * 0.5f;
                    startY = (y (p) + startY) * 0.5f;
                }
                path.startNewSubPath (startX, startY);
            }
            else
            {
                path.startNewSubPath (x (p), y (p));
            }
        }

        if (tag (p) == FT_CURVE_TAG_ON)
        {
            // The first on-curve point is already the subpath's start, so only later ones add a
            // line.
            if (p != first)
                path.lineTo (x (p), y (p));
        }
        else if (tag (p) == FT_CURVE_TAG_CONIC)
        {
            const auto controlX = x (p), controlY = y (p);
            // After the contour's last point the curve wraps round to its first point.
            const int next = p == last ? first : p + 1;
            auto endX = x (next), endY = y (next);
            // Two conic points in a row end this curve at their midpoint: controls at (0,0) and
            // (2,0) give an end at (1,0), and the next control starts its own curve from there.
            // Otherwise the on-curve point ends the curve and ++p consumes it.
            if (tag (next) == FT_CURVE_TAG_CONIC)
            {
                endX = (controlX + endX) * 0.5f;
                endY = (controlY + endY) * 0.5f;
            }
            else
            {
                ++p;
            }
            path.quadraticTo (controlX, controlY, endX, endY);
        }
        else if (tag (p) == FT_CURVE_TAG_CUBIC)
        {
            const int second = p + 1;
            const int end = p == last - 1 ? first : p + 2;
            // A cubic needs two control points followed by an on-curve point, wrapping to the
            // first point when the second control is the last. Any other layout returns false, and
            // loadGlyphIfPossible then refuses the whole glyph.
            if (p >= last || tag (second) != FT_CURVE_TAG_CUBIC || tag (end) != FT_CURVE_TAG_ON)
                return false;
            path.cubicTo (x (p), y (p), x (second), y (second), x (end), y (end));
            // Together with the loop's ++p, this steps past both control points and the end point.
            p += 2;
        }
    }
    path.closeSubPath();
    return true;
}
} // namespace

struct EmbeddedTypeface::Face
{
    ~Face()
    {
        // The face is released before the library it was opened from.
        if (face != nullptr)
            FT_Done_Face (face);
        if (library != nullptr)
            FT_Done_FreeType (library);
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

juce::Typeface::Ptr EmbeddedTypeface::create (const void* data, size_t size)
{
    auto opened = std::make_unique<Face>();
    // On failure the unique_ptr's Face destructor frees whatever was opened, and create returns
    // nullptr.
    if (FT_Init_FreeType (&opened->library) != 0
        || FT_New_Memory_Face (opened->library, static_cast<const FT_Byte*> (data), (FT_Long) size, 0, &opened->face) != 0)
        return nullptr;
    // Without a Unicode map the font's first map is used instead, so characters are looked up by
    // that map's codes. A font with no maps at all keeps none.
    if (FT_Select_Charmap (opened->face, FT_ENCODING_UNICODE) != 0 && opened->face->num_charmaps > 0)
        FT_Set_Charmap (opened->face, opened->face->charmaps[0]);
    return new EmbeddedTypeface (std::move (opened));
}

EmbeddedTypeface::EmbeddedTypeface (std::unique_ptr<Face> opened) : face (std::move (opened))
{
    const auto* f = face->face;
    // The ascent is a share of the full height, because FreeType's descender is negative: an
    // ascender of 800 with a descender of -200 gives 800 / 1000 = 0.8.
    setCharacteristics (f->family_name, f->style_name, (float) f->ascender / (float) (f->ascender - f->descender), L' ');
}

EmbeddedTypeface::~EmbeddedTypeface() = default;

bool EmbeddedTypeface::loadGlyphIfPossible (juce::juce_wchar character)
{
    auto* f = face->face;
    // A character the map lacks gives glyph index 0, which is loaded like any other.
    const auto glyph = FT_Get_Char_Index (f, (FT_ULong) character);
    if (FT_Load_Glyph (f, glyph, outlineInFontUnits) != 0 || f->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return false;

    // The same height as in the ascent, so with 1000 units a 500-unit advance becomes 0.5.
    const auto height = (float) (f->ascender - f->descender);
    const auto scale = 1.0f / height;
    const auto& outline = f->glyph->outline;
    juce::Path shape;
    // contours[c] holds the index of contour c's last point, so each contour begins one past the
    // previous contour's end.
    for (int c = 0; c < outline.n_contours; ++c)
        if (! addContour (shape, outline, c == 0 ? 0 : outline.contours[c - 1] + 1, outline.contours[c], scale))
            return false;

    addGlyph (character, shape, (float) f->glyph->metrics.horiAdvance * scale);

    if ((f->face_flags & FT_FACE_FLAG_KERNING) != 0)
    {
        FT_UInt right = 0;
        // Every character of the selected map is tried as the right-hand partner, so each glyph
        // load walks the whole map. The loop stops when FreeType reports glyph 0, which marks the
        // end of the map.
        for (auto code = FT_Get_First_Char (f, &right); right != 0; code = FT_Get_Next_Char (f, code, &right))
        {
            FT_Vector kerning;
            // Only non-zero horizontal kerning is recorded, in the same height units as the
            // outline.
            if (FT_Get_Kerning (f, glyph, right, FT_KERNING_UNSCALED, &kerning) == 0 && kerning.x != 0)
                addKerningPair (character, (juce::juce_wchar) code, (float) kerning.x / height);
        }
    }
    return true;
}
