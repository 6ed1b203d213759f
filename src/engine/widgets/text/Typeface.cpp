/*
 * Measures letters and draws them through FreeType into a texture sheet. Advances are read from
 * the unscaled font and remembered by letter; drawn glyphs are remembered by letter, raster size
 * and outline thickness. A glyph that is not yet known is rendered to a coverage bitmap, packed
 * onto the sheet and returned as a rectangle in ems with its place on the sheet. A full sheet is
 * replaced while a glyph is being packed, so `GlyphOf` can change what `sheet` returns.
 */
#include "engine/widgets/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

#include "engine/assets/Content.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Texture.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

constexpr int SHEET_SIZE = 1536;
// Rectangles reach one pixel beyond their bitmaps, so with a gap of 2 neighbours touch without
// overlapping.
constexpr int GAP = 2;

// Letters are drawn somewhat larger than they are shown, which keeps them even wherever they fall between pixels,
// and in a few steps of size, so that text that grows or shrinks does not flood the sheet.
int RasterSize(float screenSize) {
    constexpr float OVERSAMPLING = 1.4f;
    constexpr int SIZES[] = {16, 22, 30, 42, 58, 80, 112, 160};
    for (const int size : SIZES) {
        // 20 pixels times 1.4 is 28, which gives 30. Above about 114 pixels the largest size is
        // used and the oversampling dwindles.
        if (static_cast<float>(size) >= screenSize * OVERSAMPLING) return size;
    }
    return SIZES[std::size(SIZES) - 1];
}

}  // namespace

struct Typeface::Faces {
    Faces() {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("The font library cannot start.");
    }
    // A copy would close the same library twice.
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    // This also closes the faces that were opened from the library.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Face For(char32_t letter) const {
        const auto found =
            std::ranges::find_if(faces, [&](FT_Face face) { return FT_Get_Char_Index(face, letter) != 0; });
        // A letter that no file has is left to the last file, which supplies its missing-glyph
        // shape. At least one face must have been opened.
        return found == faces.end() ? faces.back() : *found;
    }

    // The letter's metrics in ems: its advance and its height.
    Vec2 Measure(char32_t letter) const {
        FT_Face face = For(letter);
        // Unscaled metrics are in font units: an advance of 1024 at 2048 units per em is 0.5. A
        // letter that fails to load measures zero.
        if (FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) != 0) return {0, 0};
        return Vec2(face->glyph->metrics.horiAdvance, face->glyph->metrics.height) /
               static_cast<float>(face->units_per_EM);
    }

    // Replaces the glyph with its outer border, which renders as a filled, fatter letter. The old
    // glyph is freed in the exchange; if no stroker can be made, it stays as it was.
    void Thicken(FT_Glyph& glyph, int sixtyFourths) const {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library, &stroker) != 0) return;
        FT_Stroker_Set(stroker, sixtyFourths, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
};

struct Typeface::Bitmap {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

Typeface::Typeface(const std::vector<std::string>& files) : _faces(std::make_unique<Faces>()) {
    for (const std::string& file : files) {
        FT_Face face = nullptr;
        if (FT_New_Face(_faces->library, Content::Instance().PathOf(file).c_str(), 0, &face) != 0) {
            throw ContentError(file + ": cannot be read as a font");
        }
        _faces->faces.push_back(face);
    }
    // Needs the faces to be loaded, so it comes after the loop.
    _capitalHeight = _faces->Measure(U'H').y;
}

// Defined here because `Faces` must be complete where its `unique_ptr` is destroyed.
Typeface::~Typeface() = default;

float Typeface::Advance(char32_t letter) {
    const auto [entry, isNew] = _advances.try_emplace(letter);
    if (isNew) entry->second = _faces->Measure(letter).x;
    return entry->second;
}

Typeface::Glyph Typeface::GlyphOf(char32_t letter, float screenSize, float outline) {
    const int size = RasterSize(screenSize);
    const auto em = static_cast<float>(size);
    // Rounds the outline to quarter pixels, so that close values share a glyph. 0.05 at size 30 is
    // 1.5 pixels: 6 quarters, or 96 sixty-fourths.
    const auto thickness = static_cast<int>(std::lround(outline * em * 4)) * 16;
    const std::tuple key(letter, size, thickness);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    // The rectangles take in one pixel of the gap, so that the letter's edge fades out in full.
    const Bitmap bitmap = Rasterise(letter, size, thickness);
    Glyph glyph;
    if (!bitmap.coverage.empty()) {
        // `top` is measured up from the baseline, so `top - height` is the bottom edge. With left
        // 2, top 20, width 14 and height 20 at size 30, the area is (1, -1, 16, 22) / 30.
        const Vec4 area =
            Vec4(bitmap.left - 1, bitmap.top - bitmap.height - 1, bitmap.width + 2, bitmap.height + 2) / em;
        glyph = {{area.x, area.y, area.z, area.w}, Pack(bitmap)};
    }
    // Stored after `Pack`, which may have emptied the map. Letters without pixels are stored too
    // and are not rendered again.
    return _glyphs[key] = glyph;
}

Typeface::Bitmap Typeface::Rasterise(char32_t letter, int size, int outlineSixtyFourths) {
    FT_Face face = _faces->For(letter);
    FT_Glyph glyph = nullptr;
    // The face is shared by all sizes, so its size is set before each load.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
    if (FT_Load_Char(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (outlineSixtyFourths > 0) _faces->Thicken(glyph, outlineSixtyFourths);

    Bitmap bitmap;
    // On success the bitmap takes the place of the outline glyph, which is freed; on failure the
    // outline remains. Either way one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        bitmap = {
            drawn->left, drawn->top, static_cast<int>(drawn->bitmap.width), static_cast<int>(drawn->bitmap.rows), {}};
        for (int row = 0; row < bitmap.height; ++row) {
            // Rows may be padded, so they are found by `pitch` and copied without the padding.
            const std::uint8_t* pixels = drawn->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * drawn->bitmap.pitch;
            bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + bitmap.width);
        }
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

// Fills the sheet shelf by shelf.
Rect Typeface::Pack(const Bitmap& bitmap) {
    // A new shelf starts below the tallest bitmap of the last one, whose height is reset in the
    // same step.
    if (_pen.x + bitmap.width + GAP > SHEET_SIZE) _pen = {GAP, _pen.y + std::exchange(_shelfHeight, 0) + GAP};
    if (!_sheet || _pen.y + bitmap.height + GAP > SHEET_SIZE) BeginSheet();

    _sheet->mainTexture()->WriteCoverage(_pen.x, _pen.y, bitmap.width, bitmap.height, bitmap.coverage);
    // Takes in the same one-pixel border as the glyph's area, so that the two rectangles match.
    const Vec4 uv = Vec4(_pen - 1, bitmap.width + 2, bitmap.height + 2) / static_cast<float>(SHEET_SIZE);
    _pen.x += bitmap.width + GAP;
    _shelfHeight = std::max(_shelfHeight, bitmap.height);
    return {uv.x, uv.y, uv.z, uv.w};
}

void Typeface::BeginSheet() {
    // Holds on to one older sheet; the one before that is released here.
    _previousSheet = std::exchange(_sheet, WidgetMaterial(Texture::CreateCoverage(SHEET_SIZE, SHEET_SIZE)));
    // The remembered rectangles point into the old sheet.
    _glyphs.clear();
    _pen = {GAP, GAP};
    _shelfHeight = 0;
}

}  // namespace engine
