/*
 * Answers which rectangle, texture area and width a character has, and looks after the font's
 * texture and material. A grid font computes this from equal cells; another font searches tables
 * that CacheRects builds from m_CharacterRects, so changes to that list take effect after
 * CacheRects runs. Lookups first turn the character into an index with GetCharacterIndex, then
 * settle size and style, then search. AwakeAfterLoad prepares the tables after loading. For
 * dynamic fonts the glyph backend here has no glyphs, so they end up with an empty character list
 * and, where there is a texture to clear, a blank one.
 */
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Filters/Misc/TextMesh.h"

#include <algorithm>
#include <string.h>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
const int kDynamicAtlasSize = 256;
// Written into the type tree for m_PerCharacterKerning.
const int kPerCharacterKerningFlags = 0x40000;

// Null until a hook is set; RegenerateDynamicTexture tests it before the call.
void (*s_FlushGUITextMeshes)() = nullptr;

// The null dynamic-font backend: this platform rasterises no glyphs.
void InitializeDynamicFontBackend()
{
    ErrorString("Dynamic Font Rendering is not supported on this platform!");
}

bool DynamicFontBackendHasGlyph(unsigned int)
{
    return false;
}

// Orders by index, then size, then style. The index is compared as unsigned, so negative values
// come last. CacheRects inserts and FindCharacter searches with this same order, and both must
// change together.
struct OrderedKeyLess
{
    bool operator()(const CharacterInfo& a, const CharacterInfo& b) const
    {
        if ((unsigned int)a.index != (unsigned int)b.index)
            return (unsigned int)a.index < (unsigned int)b.index;
        if (a.size != b.size)
            return a.size < b.size;
        return a.style < b.style;
    }
};

// The byte is taken as signed: 0xE9 gives -23 and comes before 0x41, which gives 65.
inline SInt8 LowByte(UInt16 code)
{
    return (SInt8)(code & 0xFF);
}

// Compares the low bytes of the left character, then of the right one, so 0x0141 and 0x0041 count
// as equal. The binary search in FindKerningValue needs m_KerningValues in this order.
bool KerningLess(const KerningEntry& a, const std::pair<UInt16, UInt16>& b)
{
    if (LowByte(a.first.first) != LowByte(b.first))
        return LowByte(a.first.first) < LowByte(b.first);
    return LowByte(a.first.second) < LowByte(b.second);
}
} // namespace

void SetFlushGUITextMeshesHook(void (*hook)())
{
    s_FlushGUITextMeshes = hook;
}

template<class TransferFunction>
void CharacterInfo::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(2);
    // The index is stored as unsigned, so -1 travels as 0xFFFFFFFF and comes back as -1. Size,
    // style and flipped are not transferred and keep the values they had.
    unsigned int serializedIndex = (unsigned int)index;
    transfer.Transfer(serializedIndex, "index");
    index = (SInt32)serializedIndex;
    transfer.Transfer(uv, "uv");
    transfer.Transfer(vert, "vert");
    transfer.Transfer(width, "width");
}

Font::Font(MemLabelId label, ObjectCreationMode mode)
    : NamedObject(label, mode),
      m_AsciiStartOffset(0),
      m_FontCountX(16),
      m_FontCountY(16),
      m_Kerning(1.0f),
      m_LineSpacing(0.1f),
      m_ConvertCase(0),
      m_GridFont(true),
      m_FontSize(0),
      m_Ascent(0.0f),
      m_DefaultStyle(0),
      m_DirectTable(256)
{
}

Font::~Font()
{
}

// Restores the grid, spacing and case settings. The grid flag, the font size and the character
// tables are left as they are.
void Font::Reset()
{
    Super::Reset();
    m_AsciiStartOffset = 0;
    m_FontCountX = 16;
    m_FontCountY = 16;
    m_Kerning = 1.0f;
    m_LineSpacing = 0.1f;
    m_ConvertCase = 0;
}

template<class TransferFunction>
void Font::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_AsciiStartOffset, "m_AsciiStartOffset");
    transfer.Transfer(m_FontCountX, "m_FontCountX");
    transfer.Transfer(m_FontCountY, "m_FontCountY");
    transfer.Transfer(m_Kerning, "m_Kerning");
    transfer.Transfer(m_LineSpacing, "m_LineSpacing");
    transfer.Transfer(m_PerCharacterKerning, "m_PerCharacterKerning", kPerCharacterKerningFlags);
    transfer.Transfer(m_ConvertCase, "m_ConvertCase");
    transfer.Transfer(m_DefaultMaterial, "m_DefaultMaterial");
    if (IsDynamic())
    {
        // A dynamic font writes no characters and ignores those it reads.
        std::vector<CharacterInfo> none;
        transfer.Transfer(none, "m_CharacterRects", kHideInEditorMask);
    }
    else
        transfer.Transfer(m_CharacterRects, "m_CharacterRects", kHideInEditorMask);
    transfer.Transfer(m_Texture, "m_Texture", kHideInEditorMask);
    transfer.Transfer(m_KerningValues, "m_KerningValues", kHideInEditorMask);
    transfer.Transfer(m_GridFont, "m_GridFont", kHideInEditorMask);
    transfer.Align();
    transfer.Transfer(m_FontData, "m_FontData", kHideInEditorMask);
    transfer.Align();
    // Stored as a float but held as an int, so a fraction is cut off on reading: 15.9 becomes 15.
    float fontSize = (float)m_FontSize;
    transfer.Transfer(fontSize, "m_FontSize", kHideInEditorMask);
    m_FontSize = (int)fontSize;
    transfer.Transfer(m_Ascent, "m_Ascent", kHideInEditorMask);
    transfer.Transfer(m_DefaultStyle, "m_DefaultStyle", kHideInEditorMask);
    transfer.Transfer(m_FontNames, "m_FontNames", kHideInEditorMask);
}

// Raises each count to at least 1, because the callers divide by them.
void Font::GridCounts(int& countX, int& countY) const
{
    countX = m_FontCountX < 1 ? 1 : m_FontCountX;
    countY = m_FontCountY < 1 ? 1 : m_FontCountY;
}

void Font::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    if (m_GridFont && (m_FontCountX < 1 || m_FontCountY < 1))
        LogMessageString(std::string(Format("Font grid of %d x %d cells: each count is taken as at least 1", m_FontCountX, m_FontCountY)), 0, __FILE__, __LINE__, kError, GetInstanceID());

    m_AdvanceMap.clear();
    for (const std::pair<int, float>& entry : m_PerCharacterKerning)
    {
        // Keys get the same offset as GetCharacterIndex results, so with a start offset of 32 the
        // entry for character 65 is kept under 33. Characters below the offset wrap to large
        // unsigned keys and still match, as the lookup wraps too.
        const unsigned int index = (unsigned int)(entry.first - m_AsciiStartOffset);
        auto it = std::lower_bound(m_AdvanceMap.begin(), m_AdvanceMap.end(), index,
                                   [](const std::pair<unsigned int, float>& a, unsigned int key) { return a.first < key; });
        // The map stays sorted for the binary search in GetCharacterWidth; of two entries with the
        // same key the first one stays.
        if (it == m_AdvanceMap.end() || it->first != index)
            m_AdvanceMap.insert(it, std::make_pair(index, entry.second));
    }

    // Must run before the text meshes are refreshed at the end, as their lookups read these
    // tables.
    CacheRects();

    if (IsDynamic())
    {
        if (m_FontNames.empty())
        {
            ErrorString("Font does not contain font names!");
            m_FontNames.push_back("Arial");
        }
        InitializeDynamicFontBackend();
        RegenerateDynamicTexture();
    }

    if ((awakeMode & kDidLoadFromDisk) == 0)
        RefreshAllTextMeshes();
}

// Splits the characters into a direct table for indices 0 to 255 at the default size and style,
// and a sorted table for the rest. Of duplicates, the direct table keeps the last and the sorted
// table the first. Pointers returned by FindCharacter do not survive this call.
void Font::CacheRects()
{
    m_DirectTable.assign(256, CharacterInfo());
    m_OrderedTable.clear();
    for (size_t i = 0; i < m_CharacterRects.size(); i++)
    {
        CharacterInfo& info = m_CharacterRects[i];
        // An index of -1 means the entry's position in the list. It is written back, so a second
        // run finds the same index.
        if (info.index == -1)
            info.index = (SInt32)i;
        if ((unsigned int)info.index <= 255 && info.size == 0 && info.style == 0)
        {
            m_DirectTable[info.index] = info;
            continue;
        }
        auto it = std::lower_bound(m_OrderedTable.begin(), m_OrderedTable.end(), info, OrderedKeyLess());
        if (it == m_OrderedTable.end() || OrderedKeyLess()(info, *it))
            m_OrderedTable.insert(it, info);
    }
}

// Case conversion works on the low byte alone and drops the rest of the character. With mode 1 and
// a start offset of 32, 'a' (97) becomes 'A' (65) and then index 33. A character below the offset
// wraps to a large unsigned index.
unsigned int Font::GetCharacterIndex(unsigned int character) const
{
    if (m_ConvertCase == 1 || m_ConvertCase == 2)
    {
        char low = (char)(SInt8)(character & 0xFF);
        low = m_ConvertCase == 1 ? ToUpper(low) : ToLower(low);
        return (unsigned int)((int)(SInt8)low - m_AsciiStartOffset);
    }
    return (unsigned int)((int)character - m_AsciiStartOffset);
}

void Font::ApplySizeAndStyleRule(int& size, int& style) const
{
    // The tables hold the font's own size as 0, so asking for that size by its number must find
    // the same entries.
    if (size == m_FontSize)
        size = 0;
    if (!IsDynamic() && (size != 0 || style != 0))
    {
        ErrorString("Font size and style overrides are only supported for dynamic fonts.");
        size = 0;
        style = 0;
    }
}

const CharacterInfo* Font::FindCharacter(unsigned int index, int size, int style) const
{
    // A direct slot is returned even when no character filled it, so callers must look at its
    // width; null comes from the sorted table alone.
    if (index <= 255 && size == 0 && style == 0)
        return &m_DirectTable[index];
    CharacterInfo key;
    key.index = (SInt32)index;
    key.size = size;
    key.style = style;
    auto it = std::lower_bound(m_OrderedTable.begin(), m_OrderedTable.end(), key, OrderedKeyLess());
    if (it == m_OrderedTable.end() || OrderedKeyLess()(key, *it))
        return nullptr;
    return &*it;
}

// Corners 0 to 3 go around the rectangle from (x, y + height). Flipped exchanges corners 0 and 2,
// which swaps the directions of u and v for a glyph stored with its axes exchanged.
void GetGlyphQuadUVs(const Rectf& t, bool flipped, Vector2f (&uvs)[4])
{
    if (!flipped)
    {
        uvs[0] = Vector2f(t.x, t.y + t.height);
        uvs[2] = Vector2f(t.x + t.width, t.y);
    }
    else
    {
        uvs[0] = Vector2f(t.x + t.width, t.y);
        uvs[2] = Vector2f(t.x, t.y + t.height);
    }
    uvs[1] = Vector2f(t.x + t.width, t.y + t.height);
    uvs[3] = Vector2f(t.x, t.y);
}

void GetGlyphQuadIndices(UInt16 base, UInt16 (&indices)[6])
{
    // Two triangles that share the diagonal from base to base + 2: base 4 gives 5 6 4 and 6 7 4.
    const UInt16 quad[6] = { UInt16(base + 1), UInt16(base + 2), base, UInt16(base + 2), UInt16(base + 3), base };
    std::copy(quad, quad + 6, indices);
}

void Font::GetCharacterRenderInfo(unsigned int character, int size, int style, Rectf& vert, Rectf& uv, bool& flipped)
{
    const unsigned int index = GetCharacterIndex(character);
    if (m_GridFont)
    {
        int countX, countY;
        GridCounts(countX, countY);
        vert = Rectf(0.0f, 0.0f, 1.0f, -1.0f);
        const float cx = 1.0f / countX;
        const float cy = 1.0f / countY;
        // Row 0 is at the top, where v is 1. In a 16 by 16 grid, index 33 is column 1, row 2, so u
        // is 1/16 and v is 1 - 2/16 - 1/16 = 0.8125.
        const float column = (float)(SInt16)(index % (unsigned int)countX);
        const float row = (float)(SInt16)(index / (unsigned int)countX);
        uv = Rectf(column * cx, (1.0f - row * cy) - cy, cx, cy);
        flipped = false;
        return;
    }
    ApplySizeAndStyleRule(size, style);
    if (const CharacterInfo* info = DrawnCharacter(character, index, size, style))
    {
        vert = info->vert;
        uv = info->uv;
        flipped = info->flipped != 0;
        return;
    }
    // Reached when neither the character nor a substitute has an entry; the caller gets empty
    // rectangles.
    vert = Rectf();
    uv = Rectf();
    flipped = false;
}

float Font::GetCharacterWidth(unsigned int character, int size, int style)
{
    const unsigned int index = GetCharacterIndex(character);
    if (m_GridFont)
    {
        auto it = std::lower_bound(m_AdvanceMap.begin(), m_AdvanceMap.end(), index,
                                   [](const std::pair<unsigned int, float>& a, unsigned int key) { return a.first < key; });
        if (it != m_AdvanceMap.end() && it->first == index)
            return it->second * m_Kerning;
        // A grid cell without its own advance counts as 1, so m_Kerning alone is the width.
        return m_Kerning;
    }
    ApplySizeAndStyleRule(size, style);
    const CharacterInfo* info = DrawnCharacter(character, index, size, style);
    return info != nullptr ? info->width * m_Kerning : 0.0f;
}

// Returns the entry to draw, with index 0 standing in for a character that is missing or has zero
// width. Rendering and measuring both come through here, so a substituted box is also measured as
// that box. The result may be null, or an entry of zero width.
const CharacterInfo* Font::DrawnCharacter(unsigned int character, unsigned int index, int size, int style)
{
    const CharacterInfo* info = FindCharacter(index, size, style);
    if (info != nullptr && info->width != 0.0f)
        return info;
    // Control characters are no text to draw.
    if (character < 32)
        return info;
    const CharacterInfo* fallback = FindCharacter(0, 0, 0);
    const bool hasFallback = fallback != nullptr && fallback->width != 0.0f;
    // Logged once per font object, so a long text in an unsupported script does not fill the log.
    if (!m_MissingCharacterReported)
    {
        m_MissingCharacterReported = true;
        LogMessageString(Format("Font '%s' has no character U+%04X: %s", GetName(), character,
                                hasFallback ? "drawn as the font's box for missing characters" : "the font has no box for missing characters, nothing is drawn"),
                         0, __FILE__, __LINE__, kWarning, GetInstanceID());
    }
    return hasFallback ? fallback : info;
}

float Font::GetTabWidth()
{
    // A grid font has a cell for the tab itself; other fonts use the width of a space.
    return GetCharacterWidth(m_GridFont ? 9 : 32, 0, 0);
}

float Font::GetLineSpacing(int size) const
{
    // Spacing grows in proportion to the size: with a font size of 15, text of size 30 gets twice
    // m_LineSpacing. A size of 0 on either side leaves it unscaled, which also avoids dividing by
    // zero.
    if (size != 0 && m_FontSize != 0)
        return (float)size * m_LineSpacing / (float)m_FontSize;
    return m_LineSpacing;
}

Texture* Font::GetTexture() const
{
    return m_Texture.Resolve();
}

void Font::SetTexture(Texture* texture)
{
    m_Texture = texture;
}

Vorna::Material* Font::GetMaterial() const
{
    return m_DefaultMaterial.Resolve();
}

void Font::SetMaterial(Vorna::Material* material)
{
    m_DefaultMaterial = material;
}

// The font's own texture comes first, then the main texture of the default material. That one
// arrives as a plain Object, so its class is checked before the cast.
Texture* Font::GetAtlas() const
{
    if (Texture* texture = m_Texture.Resolve())
        return texture;
    if (Vorna::Material* material = m_DefaultMaterial.Resolve())
    {
        FastPropertyName mainTex;
        mainTex.Init("_MainTex");
        Object* texture = material->GetTexture(mainTex);
        if (texture != nullptr && texture->DerivesFromClassID(Texture::GetClassIDStatic()))
            return static_cast<Texture*>(texture);
    }
    return nullptr;
}

float Font::GetPixelScale()
{
    if (!m_GridFont)
        return 1.0f;
    Texture* atlas = GetAtlas();
    if (atlas == nullptr)
    {
        LogMessageString(std::string("Unable to find texture for font"), 0, __FILE__, __LINE__, kError, GetInstanceID());
        return 1.0f;
    }
    int countX, countY;
    GridCounts(countX, countY);
    // The scale is one over the cell width in texels: 256 texels in 16 columns give 16, so 0.0625.
    // A texture with fewer texels than columns gives 0 and must not reach the division.
    const int cell = atlas->GetDataWidth() / countX;
    if (cell == 0)
    {
        LogMessageString(std::string(Format("Font texture %d texels wide is narrower than its %d grid columns", atlas->GetDataWidth(), countX)), 0, __FILE__, __LINE__, kError, GetInstanceID());
        return 1.0f;
    }
    return 1.0f / (float)cell;
}

bool Font::HasCharacter(unsigned int character, int size, int style)
{
    if (IsDynamic())
        return DynamicFontBackendHasGlyph(character);
    const unsigned int index = GetCharacterIndex(character);
    if (m_GridFont)
    {
        int countX, countY;
        GridCounts(countX, countY);
        // The unsigned index also rules out characters below the start offset, which have wrapped
        // to large values.
        return index < (unsigned int)(countX * countY);
    }
    ApplySizeAndStyleRule(size, style);
    // Direct slots exist for absent characters too, so here the width decides; in the sorted table
    // being present is enough.
    if (index <= 255 && size == 0 && style == 0)
        return m_DirectTable[index].width != 0.0f;
    return FindCharacter(index, size, style) != nullptr;
}

bool Font::RequestCharacters(const UInt16* text, int length, int size, int style)
{
    if (!IsDynamic())
        return true;
    if (m_Texture.Resolve() == nullptr && !RegenerateDynamicTexture())
        return false;
    // The answers are ignored, so true means that the request was handled, not that the glyphs
    // exist.
    for (int i = 0; i < length; i++)
        DynamicFontBackendHasGlyph(text[i]);
    return true;
}

const KerningEntry* Font::FindKerningValue(UInt16 left, UInt16 right) const
{
    const std::pair<UInt16, UInt16> key(left, right);
    auto it = std::lower_bound(m_KerningValues.begin(), m_KerningValues.end(), key, KerningLess);
    if (it == m_KerningValues.end())
        return nullptr;
    // lower_bound gives the first entry not below the key. It is a match just when the key is not
    // below it either, and KerningLess takes its arguments the other way round, so the test is
    // spelled out.
    const bool keyLess = LowByte(key.first) != LowByte(it->first.first) ? LowByte(key.first) < LowByte(it->first.first)
                                                                        : LowByte(key.second) < LowByte(it->first.second);
    return keyLess ? nullptr : &*it;
}

// Empties the glyph records along with the texture, so that no record points at erased texels. The
// records are gone even when this returns false for want of a usable texture.
bool Font::RegenerateDynamicTexture()
{
    m_CharacterRects.clear();
    CacheRects();
    Texture* texture = m_Texture.Resolve();
    if (texture == nullptr || !texture->DerivesFromClassID(Texture2D::GetClassIDStatic()))
        return false;
    Texture2D* atlas = static_cast<Texture2D*>(texture);
    atlas->SetIsUnreloadable(true);
    if (atlas->GetDataWidth() != kDynamicAtlasSize || atlas->GetDataHeight() != kDynamicAtlasSize)
    {
        if (!atlas->InitTexture(kDynamicAtlasSize, kDynamicAtlasSize, kTexFormatAlpha8, 0, 1))
            return false;
        atlas->UpdateImageDataWithMips();
    }
    // One byte per Alpha8 texel, 65536 in all. The texture's memory copy and the device's copy are
    // both cleared, so they stay alike.
    std::vector<uint8_t> zeros((size_t)kDynamicAtlasSize * kDynamicAtlasSize, 0);
    if (uint8_t* data = atlas->GetRawImageData())
        memset(data, 0, zeros.size());
    if (IsGfxDevice())
        GetGfxDevice().UploadTextureSubData2D(atlas->GetTextureID(), zeros.data(), 0, 0, 0, kDynamicAtlasSize, kDynamicAtlasSize, kTexFormatAlpha8);
    // Comes last, so that the hook finds the emptied tables and the blank texture.
    if (s_FlushGUITextMeshes != nullptr)
        s_FlushGUITextMeshes();
    return true;
}

void Font::SetFontNames(const std::vector<std::string>& names)
{
    if (!IsDynamic())
    {
        ErrorString("Font.names can only be set for dynamic fonts.");
        return;
    }
    m_FontNames = names;
    InitializeDynamicFontBackend();
    // Glyphs made for the previous names no longer apply, so the texture and tables start afresh.
    RegenerateDynamicTexture();
}

IMPLEMENT_CLASS(Font)
IMPLEMENT_OBJECT_SERIALIZE(Font)

Font* GetBuiltinFont()
{
    // Keeps a reference that is resolved on each call. When it resolves to nothing, the resource
    // is asked for again, so a failed first attempt is not final; the result can be null.
    static PPtr<Font> s_BuiltinFont;
    if (Font* font = s_BuiltinFont.Resolve())
        return font;
    EngineSetupHooks& hooks = GetEngineSetupHooks();
    Object* resource = hooks.getBuiltinResource != nullptr ? hooks.getBuiltinResource(Font::GetClassIDStatic(), "Arial.ttf") : nullptr;
    Font* font = resource != nullptr && resource->DerivesFromClassID(Font::GetClassIDStatic()) ? static_cast<Font*>(resource) : nullptr;
    s_BuiltinFont = font;
    return font;
}
