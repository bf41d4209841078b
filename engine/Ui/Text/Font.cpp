/*
 * Opens a font file with two libraries: HarfBuzz shapes text into glyphs and advances, FreeType
 * turns a glyph into a picture. Both number the glyphs alike, so an index from Shape goes straight
 * to Rasterize of the same font. The weight widens advances in the one and thickens strokes in the
 * other, and these two must stay in step.
 */
#include "engine/Ui/Text/Font.h"

#include "engine/Core/Objects/Global.h"
#include "engine/Core/Storage/Files.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <mutex>

namespace Engine {

namespace {

struct MainFont : Font {
    MainFont() : Font("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", 0.036f) {}
};

struct FallbackFont : Font {
    FallbackFont() : Font("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0) {}
};

Global<MainFont> mainFont;
Global<FallbackFont> fallbackFont;

// FreeType's fixed point: 1.5 pixels become 96.
FT_Pos ToSixtyFourths(float pixels) {
    return Math::RoundToInt(pixels * 64);
}

}

struct Font::Faces {
    // Runs even when the constructor of Font throws, as `_faces` is built by then; both calls put
    // up with null.
    ~Faces() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face outlines = nullptr; ///< The library's.
    hb_font_t* shaper = nullptr;
    /// The face keeps its size and its glyph in itself, and glyphs may be rasterised on several threads at once.
    std::mutex rasterizing;
};

Font::Font(const std::filesystem::path& file, float weight) : _faces(std::make_unique<Faces>()), _weight(weight) {
    if (FT_Init_FreeType(&_faces->library) != 0 ||
        FT_New_Face(_faces->library, file.c_str(), 0, &_faces->outlines) != 0)
        throw FileError(fmt::format("Cannot read the font {}; ./play installs it", file.string()));
    const std::unique_ptr<hb_blob_t, decltype(&hb_blob_destroy)> bytes(hb_blob_create_from_file(file.c_str()),
                                                                       hb_blob_destroy);
    const std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)> face(hb_face_create(bytes.get(), 0), hb_face_destroy);
    // The shaper holds its own reference to the face, and that one to the bytes, so the local ones
    // may go.
    _faces->shaper = hb_font_create(face.get());
}

// Here Faces is complete, which unique_ptr needs to delete it.
Font::~Font() = default;

const Font& Font::For(char32_t character) {
    // Index 0 means that the font lacks the character. Control characters, such as a line break,
    // stay with the main font regardless.
    if (character < ' ' || FT_Get_Char_Index(mainFont->_faces->outlines, character) != 0) return *mainFont;
    return *fallbackFont;
}

std::vector<Font::Glyph> Font::Shape(std::u32string_view text) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (size_t i = 0; i < text.size(); ++i) hb_buffer_add(buffer.get(), text[i], static_cast<unsigned>(i));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script, so direction and language must be set
    // before.
    hb_buffer_guess_segment_properties(buffer.get());
    // A ligature would hide the dot that tells Turkish "fi" from "fı", and leave no place for a caret.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_faces->shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = _faces->outlines->units_per_EM;
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // Places come in font units, as the shaper has no scale set: 512 in an em of 2048 is 0.25.
        // A combining mark without advance must keep none, to stay on its letter.
        const float advance = static_cast<float>(places[i].x_advance) / em;
        glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster),
                          advance > 0 ? advance + _weight / 2 : 0, Vec2(places[i].x_offset, places[i].y_offset) / em});
    }
    return glyphs;
}

Stamp Font::Rasterize(uint32_t glyph, float emPixels, float shiftPixels) const {
    const std::lock_guard lock(_faces->rasterizing);
    const FT_Face face = _faces->outlines;
    if (FT_Set_Char_Size(face, 0, ToSixtyFourths(emPixels), 72, 72) != 0) return {};
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_Pos weight = ToSixtyFourths(_weight * emPixels);
    FT_Outline_Embolden(&face->glyph->outline, weight);
    // Emboldening grows the outline by the weight to the right and upwards. As the advance grew by
    // half of it, a quarter to the left trims both sides equally; half downwards centres the
    // height.
    FT_Outline_Translate(&face->glyph->outline, ToSixtyFourths(shiftPixels) - weight / 4, -weight / 2);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& coverage = face->glyph->bitmap;
    Stamp stamp{Picture(static_cast<int>(coverage.width), static_cast<int>(coverage.rows)),
                {face->glyph->bitmap_left, face->glyph->bitmap_top}};
    for (int y = 0; y < stamp.picture.height; ++y)
        for (int x = 0; x < stamp.picture.width; ++x)
            stamp.picture.At(x, y) = {255, 255, 255, coverage.buffer[y * coverage.pitch + x]};
    return stamp;
}

}
