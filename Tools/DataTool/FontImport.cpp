/*
 * Renders a TrueType face with FreeType into an atlas 256 texels wide with one byte per texel, and
 * writes the result into the JSON fields of a font or a texture. Both entry points go the same
 * way: refuse fields the face supplies itself, check the source keys, bake, then swap the source
 * keys for stored fields. Each bakes on its own and passes nothing to the other, so a font's
 * rectangles match its texture only when both descriptions give the same face, size and extra
 * characters.
 */
#include "Tools/DataTool/FontImport.h"

#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <nlohmann/json.hpp>

#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"

namespace
{
const int kAtlasWidth = 256;
// The error text in ReadSource spells this limit out, so the two have to change together.
const int kMaxPixelSize = 128;

// While Bake packs, y is the glyph's top row counted from the atlas top; it gets its final meaning
// only once the atlas height is known.
struct BakedGlyph
{
    int code;
    int x, y; // texel of the glyph's bottom-left corner, rows counted from the bottom
    int width, rows;
    // FreeType's bearings in pixels: from the pen to the bitmap's left edge, and from the baseline
    // up to its top row.
    int left, top;
    float advance;
};

// Measures are whole pixels. The atlas holds kAtlasWidth * atlasHeight bytes, bottom row first.
struct BakedFont
{
    int size = 0;
    int lineHeight = 0;
    int ascent = 0;
    int atlasHeight = 0;
    std::vector<BakedGlyph> glyphs;
    std::vector<UInt8> atlas;
    // (left, right, pixels), in the order the engine searches them.
    std::vector<std::pair<std::pair<int, int>, int> > kerning;
};

// The code points of UTF-8 text; a malformed sequence is an error.
std::vector<int> DecodeUTF8(const std::string& text, const std::string& where)
{
    std::vector<int> codes;
    for (size_t i = 0; i < text.size();)
    {
        const unsigned char lead = (unsigned char)text[i];
        // The lead byte's high bits give the length: 0 means one byte, 110 two, 1110 three, 11110
        // four. Anything else, such as a stray continuation byte (10), gives 0 and is refused, as
        // is a sequence cut off by the end of the text.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size())
            throw DataToolError(where + ": characters: not UTF-8 text at byte " + std::to_string(i));
        // The mask strips the length bits, and each further byte adds six bits. For C3 A9 the
        // length is 2 and the mask 0x1F, leaving 3; then (3 << 6) | 0x29 is 233, U+00E9.
        int code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; k++)
        {
            const unsigned char next = (unsigned char)text[i + k];
            if ((next >> 6) != 2)
                throw DataToolError(where + ": characters: not UTF-8 text at byte " + std::to_string(i));
            code = (code << 6) | (next & 0x3F);
        }
        codes.push_back(code);
        i += length;
    }
    return codes;
}

// 32-126 and 160-255, then the other characters of the requested text in ascending order.
std::vector<int> CharacterCodes(const std::vector<int>& requested)
{
    std::vector<int> codes;
    for (int c = 32; c <= 126; c++)
        codes.push_back(c);
    for (int c = 160; c <= 255; c++)
        codes.push_back(c);
    std::vector<int> more;
    for (int c : requested)
    {
        // Codes below 32 are dropped, so line breaks in the text ask for no glyph and 0 stays free
        // for the box that Bake adds. Four-byte sequences can encode values above 0x10FFFF, hence
        // the upper bound.
        if (c >= 32 && !(c <= 126) && !(c >= 160 && c <= 255) && c <= 0x10FFFF)
            more.push_back(c);
    }
    // Sorting and removing repeats makes the layout depend on which characters are asked for, not
    // on how the text is written: 945, 937, 945 gives 937, 945.
    std::sort(more.begin(), more.end());
    more.erase(std::unique(more.begin(), more.end()), more.end());
    codes.insert(codes.end(), more.begin(), more.end());
    return codes;
}

// At least four hex digits: 233 gives "U+00E9", 128512 gives "U+1F600".
std::string CodeText(int code)
{
    char text[16];
    snprintf(text, sizeof(text), "U+%04X", code);
    return text;
}

// Releases FreeType's objects on each way out of Bake, including the throws. The face goes first,
// because closing the library destroys the faces it still owns and would leave this handle
// dangling.
struct FaceHolder
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FaceHolder()
    {
        if (face != nullptr)
            FT_Done_Face(face);
        if (library != nullptr)
            FT_Done_FreeType(library);
    }
};

void ReadSource(const Json& source, const std::string& folder, const std::string& where, std::string& path, int& size, std::vector<int>& requested)
{
    if (source.contains("characters"))
    {
        if (!source["characters"].is_string())
            throw DataToolError(where + ": characters: expected the text whose characters the atlas must hold");
        requested = DecodeUTF8(source["characters"].get<std::string>(), where);
    }
    if (!source.contains("ttf") || !source["ttf"].is_string() || source["ttf"].get_ref<const std::string&>().empty())
        throw DataToolError(where + ": ttf: expected the path of a TrueType file");
    if (!source.contains("size") || !source["size"].is_number_integer())
        throw DataToolError(where + ": size: expected the pixel size as an integer");
    const std::string given = source["ttf"].get<std::string>();
    // An absolute path, or any path when the folder is empty, is used as given.
    path = IsAbsoluteFilePath(given) || folder.empty() ? given : AppendPathName(folder, given);
    size = source["size"].get<int>();
    if (size < 1 || size > kMaxPixelSize)
        throw DataToolError(where + ": size: " + std::to_string(size) + " is not a pixel size from 1 to 128");
    struct stat info;
    // Tested before FreeType sees the path, so a missing file or a directory gets its own message
    // instead of being reported as an unreadable font.
    if (stat(path.c_str(), &info) != 0)
        throw DataToolError(where + ": ttf: " + path + ": cannot be read");
    if (!S_ISREG(info.st_mode))
        throw DataToolError(where + ": ttf: " + path + ": is not a regular file");
}

// With report, a face that lacks characters of the atlas says so once, naming the first ones.
BakedFont Bake(const std::string& path, int size, const std::vector<int>& requested, const std::string& where, bool report)
{
    FaceHolder holder;
    if (FT_Init_FreeType(&holder.library) != 0)
        throw DataToolError(where + ": the font renderer cannot start");
    if (FT_New_Face(holder.library, path.c_str(), 0, &holder.face) != 0)
        throw DataToolError(where + ": ttf: " + path + ": is not a font file FreeType reads");
    FT_Face face = holder.face;
    // A width of 0 tells FreeType to use the height for both.
    if (FT_Set_Pixel_Sizes(face, 0, (FT_UInt)size) != 0)
        throw DataToolError(where + ": ttf: " + path + ": has no size of " + std::to_string(size) + " pixels");

    BakedFont font;
    font.size = size;
    // FreeType's metrics are in 1/64 pixel, so the shift drops the fraction: 1184 is 18.5 pixels
    // and becomes 18.
    font.lineHeight = (int)(face->size->metrics.height >> 6);
    font.ascent = (int)(face->size->metrics.ascender >> 6);

    // Glyph bitmaps, top row first, packed in shelves of the atlas width with one texel between.
    struct Bitmap
    {
        std::vector<UInt8> pixels;
        int width, rows;
    };
    const std::vector<int> codes = CharacterCodes(requested);
    std::vector<int> missing;
    for (int code : codes)
    {
        // FreeType returns index 0 for a character the face does not map. Such a code stays in the
        // list and is baked with the box, so its lack is only worth a warning.
        if (FT_Get_Char_Index(face, (FT_ULong)code) == 0)
            missing.push_back(code);
    }
    if (report && !missing.empty())
    {
        std::string first;
        for (size_t i = 0; i < missing.size() && i < 8; i++)
            first += (i > 0 ? ", " : "") + CodeText(missing[i]);
        fprintf(stderr, "%s: warning: the font %s lacks %zu of the characters asked of it (%s%s); they draw as its box for missing characters\n",
                where.c_str(), path.c_str(), missing.size(), first.c_str(), missing.size() > 8 ? ", ..." : "");
    }
    // Code 0 holds the face's own box for missing characters (glyph 0), which the engine draws
    // for any character the font lacks.
    std::vector<int> baked = codes;
    // Added to the copy only: codes also drives the kerning loops below, which must not pair the
    // box with characters.
    baked.push_back(0);
    std::vector<Bitmap> bitmaps;
    // Starting at 1 leaves an empty column and row along the atlas's left and top edges.
    int penX = 1, shelfTop = 1, shelfHeight = 0;
    for (int code : baked)
    {
        // FT_Load_Char would look code 0 up in the character map; the box is wanted by glyph
        // index, so it is loaded directly.
        const FT_Error failed = code == 0 ? FT_Load_Glyph(face, 0, FT_LOAD_RENDER) : FT_Load_Char(face, (FT_ULong)code, FT_LOAD_RENDER);
        if (failed != 0)
            throw DataToolError(where + ": ttf: " + path + ": character " + std::to_string(code) + " cannot be rendered");
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        Bitmap copy;
        copy.width = (int)bitmap.width;
        copy.rows = (int)bitmap.rows;
        for (int row = 0; row < copy.rows; row++)
        {
            // Rows in FreeType's buffer lie pitch bytes apart, which may be more than the width;
            // the copy is packed tightly. It has to be a copy because the next load reuses the
            // glyph slot.
            const UInt8* line = bitmap.buffer + (ptrdiff_t)row * bitmap.pitch;
            copy.pixels.insert(copy.pixels.end(), line, line + copy.width);
        }
        // One free texel must remain to the glyph's right. At penX 240 a width of 15 ends at
        // exactly 256 and fits; a width of 16 makes 257 and opens a new shelf below the tallest
        // glyph of this one.
        if (penX + copy.width + 1 > kAtlasWidth)
        {
            penX = 1;
            shelfTop += shelfHeight + 1;
            shelfHeight = 0;
        }
        BakedGlyph glyph;
        glyph.code = code;
        glyph.x = penX;
        glyph.y = shelfTop; // top row, counted from the atlas top for now
        glyph.width = copy.width;
        glyph.rows = copy.rows;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.advance = (float)(slot->advance.x >> 6);
        penX += copy.width + 1;
        shelfHeight = std::max(shelfHeight, copy.rows);
        font.glyphs.push_back(glyph);
        bitmaps.push_back(copy);
    }
    // Counts one empty row under the last shelf, then rounds up to a power of two: a shelf at 101
    // with height 20 uses 122 rows and gives an atlas of 128.
    const int used = shelfTop + shelfHeight + 1;
    font.atlasHeight = 1;
    while (font.atlasHeight < used)
        font.atlasHeight *= 2;

    // Texture rows go bottom-up: the glyph's top row lies highest.
    font.atlas.assign((size_t)kAtlasWidth * font.atlasHeight, 0);
    for (size_t i = 0; i < font.glyphs.size(); i++)
    {
        BakedGlyph& glyph = font.glyphs[i];
        // In an atlas of 128 rows, a glyph packed at y 1 with 12 rows gets bottom 115. Its top row
        // 0 lands in texture row 126 and its last row 11 in row 115, which becomes the final y.
        const int bottom = font.atlasHeight - (glyph.y + glyph.rows);
        for (int row = 0; row < glyph.rows; row++)
        {
            const int textureRow = bottom + (glyph.rows - 1 - row);
            std::copy(bitmaps[i].pixels.begin() + (ptrdiff_t)row * glyph.width, bitmaps[i].pixels.begin() + (ptrdiff_t)(row + 1) * glyph.width,
                      font.atlas.begin() + (ptrdiff_t)textureRow * kAtlasWidth + glyph.x);
        }
        glyph.y = bottom;
    }

    if (FT_HAS_KERNING(face))
    {
        for (int left : codes)
        {
            const FT_UInt leftGlyph = FT_Get_Char_Index(face, (FT_ULong)left);
            for (int right : codes)
            {
                FT_Vector delta;
                // Kerning is in 1/64 pixel as well, so -128 is stored as -2. Pairs without a whole
                // pixel of kerning are left out.
                if (FT_Get_Kerning(face, leftGlyph, FT_Get_Char_Index(face, (FT_ULong)right), FT_KERNING_DEFAULT, &delta) == 0 && (delta.x >> 6) != 0)
                    font.kerning.push_back(std::make_pair(std::make_pair(left, right), (int)(delta.x >> 6)));
            }
        }
        // The engine compares the codes' low bytes as signed bytes over the table as stored.
        auto key = [](int code) { return (int)(signed char)(code & 0xFF); };
        // Code 233 has the low byte 0xE9, which is -23 as a signed byte, so it sorts before 65.
        // Codes 65 and 321 share the low byte 0x41 and compare equal; the stable sort then keeps
        // them in the order the loops added them.
        std::stable_sort(font.kerning.begin(), font.kerning.end(), [&](const std::pair<std::pair<int, int>, int>& a, const std::pair<std::pair<int, int>, int>& b) {
            if (key(a.first.first) != key(b.first.first))
                return key(a.first.first) < key(b.first.first);
            return key(a.first.second) < key(b.first.second);
        });
    }
    return font;
}

Json RectJson(float x, float y, float width, float height)
{
    Json rect = Json::object();
    rect["x"] = x;
    rect["y"] = y;
    rect["width"] = width;
    rect["height"] = height;
    return rect;
}
} // namespace

void FontImport::ExpandFont(Json& fields, const std::string& descriptionFolder, const std::string& where)
{
    if (!fields.contains("ttf"))
        return;
    // Checked before the file is read, so a hand-written value causes an error instead of being
    // silently replaced.
    for (const char* name : { "m_CharacterRects", "m_KerningValues", "m_LineSpacing", "m_FontSize", "m_Ascent", "m_GridFont" })
    {
        if (fields.contains(name))
            throw DataToolError(where + ": " + name + " comes from the font file and cannot be given with \"ttf\"");
    }
    std::string path;
    int size = 0;
    std::vector<int> requested;
    ReadSource(fields, descriptionFolder, where, path, size, requested);
    const BakedFont font = Bake(path, size, requested, where, true);
    Json rects = Json::array();
    for (const BakedGlyph& glyph : font.glyphs)
    {
        Json info = Json::object();
        info["index"] = glyph.code;
        // Texels become fractions of the atlas: x 10 and width 8 give 10/256 and 8/256. The
        // vertical values divide by the baked height, which grows with the characters.
        info["uv"] = RectJson((float)glyph.x / kAtlasWidth, (float)glyph.y / font.atlasHeight, (float)glyph.width / kAtlasWidth,
                              (float)glyph.rows / font.atlasHeight);
        // Vertical position is measured from the ascent line, with up positive. With ascent 15, a
        // glyph with top 11 and 11 rows starts at -4 and, its height being negative, ends at -15,
        // on the baseline.
        info["vert"] = RectJson((float)glyph.left, (float)(glyph.top - font.ascent), (float)glyph.width, (float)-glyph.rows);
        info["width"] = glyph.advance;
        rects.push_back(info);
    }
    Json kerning = Json::array();
    for (const auto& pair : font.kerning)
    {
        Json entry = Json::object();
        entry["first"] = Json::object({ { "first", pair.first.first }, { "second", pair.first.second } });
        entry["second"] = (float)pair.second;
        kerning.push_back(entry);
    }
    // The description is changed only after baking has succeeded, so an error leaves its keys as
    // they were.
    fields.erase("ttf");
    fields.erase("size");
    fields.erase("characters");
    fields["m_GridFont"] = false;
    fields["m_CharacterRects"] = rects;
    fields["m_KerningValues"] = kerning;
    fields["m_LineSpacing"] = (float)font.lineHeight;
    fields["m_FontSize"] = (float)font.size;
    fields["m_Ascent"] = (float)font.ascent;
}

void FontImport::ExpandAtlas(Json& fields, const std::string& descriptionFolder, const std::string& where)
{
    Json::iterator source = fields.find("fontAtlas");
    if (source == fields.end())
        return;
    if (!source->is_object())
        throw DataToolError(where + ": fontAtlas: expected {\"ttf\": path, \"size\": pixels}");
    for (const char* name : { "m_Width", "m_Height", "m_CompleteImageSize", "m_TextureFormat", "m_MipMap", "m_ImageCount", "m_TextureDimension", "image data" })
    {
        if (fields.contains(name))
            throw DataToolError(where + ": " + name + " comes from the font file and cannot be given with \"fontAtlas\"");
    }
    std::string path;
    int size = 0;
    std::vector<int> requested;
    ReadSource(*source, descriptionFolder, where + ": fontAtlas", path, size, requested);
    // No report here: ExpandFont already warns for the font that goes with this atlas.
    const BakedFont font = Bake(path, size, requested, where, false);
    fields.erase("fontAtlas");
    fields["m_Width"] = kAtlasWidth;
    fields["m_Height"] = font.atlasHeight;
    // With one byte per texel the array length is also the image size: 256 by 128 gives 32768.
    fields["m_CompleteImageSize"] = (int)font.atlas.size();
    fields["m_TextureFormat"] = (int)kTexFormatAlpha8;
    fields["m_MipMap"] = false;
    fields["m_ImageCount"] = 1;
    fields["m_TextureDimension"] = 2;
    fields["image data"] = font.atlas;
}
