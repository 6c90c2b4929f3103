#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Serialize/SerializeTraits.h"

class Texture;
class Texture2D;
namespace Vorna { class Material; }

// One glyph of a rectangle font: where it lies in the atlas, where its quad lies from the pen,
// and how far the pen moves.
struct CharacterInfo
{
    DECLARE_SERIALIZE_NO_PPTR(CharacterInfo)
public:
    SInt32 index = -1;
    Rectf uv;
    Rectf vert;
    float width = 0.0f;
    SInt32 size = 0;
    SInt32 style = 0;
    UInt8 flipped = 0;
};

// Left code, right code and the extra advance between them.
typedef std::pair<std::pair<UInt16, UInt16>, float> KerningEntry;

// Kept in file order and searched by its own order (low bytes as signed bytes); written as a map.
struct KerningValues : std::vector<KerningEntry>
{
    using std::vector<KerningEntry>::vector;
    using std::vector<KerningEntry>::operator=;
};

template<> struct SerializeTraits<KerningValues>
{
    typedef KerningValues value_type;
    static const char* GetTypeString(const void*) { return "map"; }
    static constexpr bool MightContainPPtr() { return false; }
    static constexpr bool AllowTransferOptimization() { return false; }
    template<class TransferFunction>
    static void Transfer(value_type& data, TransferFunction& transfer)
    {
        transfer.TransferArray(data, "Array", kNoTransferFlags);
    }
};

template<> struct IsContiguousContainer<KerningValues>
{
    enum { value = true };
};

// The text asset (class ID 128): a glyph atlas with per-character quads and advances, as a grid,
// as rectangles, or dynamic (this platform renders no glyphs at run time).
class Font : public NamedObject
{
    REGISTER_DERIVED_CLASS(Font, NamedObject)
    DECLARE_OBJECT_SERIALIZE(Font)

public:
    enum { kDynamicFont = -2 };

    Font(MemLabelId label, ObjectCreationMode mode);
    ~Font() override;

    void AwakeAfterLoad(int awakeMode) override;
    void Reset() override;

    void GetCharacterRenderInfo(unsigned int character, int size, int style, Rectf& vert, Rectf& uv, bool& flipped);
    float GetCharacterWidth(unsigned int character, int size = 0, int style = 0);
    float GetTabWidth();
    float GetLineSpacing(int size = 0) const;
    float GetPixelScale();
    bool HasCharacter(unsigned int character, int size = 0, int style = 0);
    bool RequestCharacters(const UInt16* text, int length, int size, int style);
    void SetFontNames(const std::vector<std::string>& names);
    bool RegenerateDynamicTexture();

    bool IsGridFont() const { return m_GridFont; }
    bool IsDynamic() const { return m_ConvertCase == kDynamicFont; }
    bool HasKerningValues() const { return !m_KerningValues.empty(); }
    // The entry for the pair, or null.
    const KerningEntry* FindKerningValue(UInt16 left, UInt16 right) const;

    Texture* GetTexture() const;
    void SetTexture(Texture* texture);
    Vorna::Material* GetMaterial() const;
    void SetMaterial(Vorna::Material* material);
    PPtr<Vorna::Material> GetMaterialPPtr() const { return m_DefaultMaterial; }
    // The atlas, else the material's "_MainTex".
    Texture* GetAtlas() const;

    const std::vector<std::string>& GetFontNames() const { return m_FontNames; }
    std::vector<CharacterInfo>& GetCharacterRects() { return m_CharacterRects; }
    KerningValues& GetKerningValues() { return m_KerningValues; }
    std::vector<std::pair<int, float> >& GetPerCharacterKerning() { return m_PerCharacterKerning; }

    int GetAsciiStartOffset() const { return m_AsciiStartOffset; }
    void SetAsciiStartOffset(int value) { m_AsciiStartOffset = value; }
    int GetFontCountX() const { return m_FontCountX; }
    int GetFontCountY() const { return m_FontCountY; }
    void SetFontCount(int x, int y) { m_FontCountX = x; m_FontCountY = y; }
    float GetKerning() const { return m_Kerning; }
    void SetKerning(float kerning) { m_Kerning = kerning; }
    float GetLineSpacingField() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { m_LineSpacing = spacing; }
    int GetConvertCase() const { return m_ConvertCase; }
    void SetConvertCase(int convertCase) { m_ConvertCase = convertCase; }
    void SetGridFont(bool grid) { m_GridFont = grid; }
    int GetFontSize() const { return m_FontSize; }
    void SetFontSize(int size) { m_FontSize = size; }
    float GetAscent() const { return m_Ascent; }
    void SetAscent(float ascent) { m_Ascent = ascent; }
    void SetFontNamesField(const std::vector<std::string>& names) { m_FontNames = names; }

    void CacheRects();

private:
    unsigned int GetCharacterIndex(unsigned int character) const;
    void ApplySizeAndStyleRule(int& size, int& style) const;
    const CharacterInfo* FindCharacter(unsigned int index, int size, int style) const;
    // The character's record, or for one the font lacks the box it draws for missing characters
    // (the record of character 0, which the data tool bakes from the face), warning once per font.
    const CharacterInfo* DrawnCharacter(unsigned int character, unsigned int index, int size, int style);
    void GridCounts(int& countX, int& countY) const;

    int m_AsciiStartOffset;
    int m_FontCountX;
    int m_FontCountY;
    float m_Kerning;
    float m_LineSpacing;
    std::vector<std::pair<int, float> > m_PerCharacterKerning;
    int m_ConvertCase;
    PPtr<Vorna::Material> m_DefaultMaterial;
    std::vector<CharacterInfo> m_CharacterRects;
    PPtr<Texture> m_Texture;
    KerningValues m_KerningValues;
    bool m_GridFont;
    std::vector<char> m_FontData;
    int m_FontSize;
    float m_Ascent;
    unsigned int m_DefaultStyle;
    std::vector<std::string> m_FontNames;

    std::vector<CharacterInfo> m_DirectTable;
    std::vector<CharacterInfo> m_OrderedTable;
    std::vector<std::pair<unsigned int, float> > m_AdvanceMap;
    bool m_MissingCharacterReported = false;
};

int RegisterClass_Font();

// A glyph quad's corners are written in the order of its quad from the pen: the corner at the
// quad's origin, then along its width, then the far corner, then along its height. These give
// those four corners' texture coordinates of the atlas rectangle (turned a quarter for a flipped
// glyph) and the quad's two triangles of vertices from base.
void GetGlyphQuadUVs(const Rectf& uv, bool flipped, Vector2f (&uvs)[4]);
void GetGlyphQuadIndices(UInt16 base, UInt16 (&indices)[6]);

// Drops the cached GUI text meshes after a dynamic atlas reset; set by the GUI.
void SetFlushGUITextMeshesHook(void (*hook)());

// The built-in "Arial.ttf", looked up among the built-in resources and remembered; null without it.
Font* GetBuiltinFont();
