/*
 * Checks the font's character lookup, measurements, kerning, loading and messages. Most tests set
 * fields on a fresh font, call AwakeAfterLoad to make them take effect, then query single
 * characters. Reload does the same through serialized bytes, for what must survive a write and
 * read. A LogRecorder is created just before the calls whose messages count, and its counts add up
 * until the test ends.
 */
#include <gtest/gtest.h>

#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Filters/Misc/FontTestSupport.h"
#include "Tests/Runtime/Graphics/TextureTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
class FontTest : public ::testing::Test
{
protected:
    // Runs before each test, since ScopedObject and Reload need the font classes to be registered.
    void SetUp() override { InitializeFontTestClasses(); }
};

CharacterInfo Glyph(int index, float width)
{
    CharacterInfo info;
    info.index = index;
    info.width = width;
    // The width is both the advance and the box width, so one number tells which record a query
    // found. The other values are the same for all glyphs.
    info.vert = Rectf(1.0f, -2.0f, width, -8.0f);
    info.uv = Rectf(0.25f, 0.5f, 0.125f, 0.0625f);
    return info;
}

KerningEntry Pair(UInt16 left, UInt16 right, float value)
{
    return KerningEntry(std::make_pair(left, right), value);
}

// Awakes the copy only after its fields are read, as a load from disk does. The caller owns the
// result; the tests hand it to a ScopedObject.
Font* Reload(Font& font)
{
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(font, bytes);
    Font* copy = static_cast<Font*>(Object::CreateObjectByClassID(Font::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    DeserializeObjectFromBytes(*copy, bytes);
    copy->AwakeAfterLoad(kDidLoadFromDisk);
    return copy;
}
} // namespace

TEST_F(FontTest, GridFontMapsIndexToCellRowsFromTheTop)
{
    ScopedObject<Font> font;
    font->AwakeAfterLoad(kDidLoadFromDisk);
    Rectf vert, uv;
    // Starts as true, so the check below passes only if the call writes the flag.
    bool flipped = true;
    font->GetCharacterRenderInfo(17, 0, 0, vert, uv, flipped);
    EXPECT_EQ(Rectf(0, 0, 1, -1), vert);
    // With 16 columns, 17 is column 1 of row 1. Rows count from the top while v grows upwards, so
    // the cell's lower edge is 1 - 2/16.
    EXPECT_FLOAT_EQ(1.0f / 16, uv.x);
    EXPECT_FLOAT_EQ(1.0f - 2.0f / 16, uv.y);
    EXPECT_FLOAT_EQ(1.0f / 16, uv.width);
    EXPECT_FLOAT_EQ(1.0f / 16, uv.height);
    EXPECT_FALSE(flipped);
    EXPECT_TRUE(font->HasCharacter(255));
    EXPECT_FALSE(font->HasCharacter(256));
    // Raising the start makes the codes below it fall outside the grid.
    font->SetAsciiStartOffset(32);
    EXPECT_FALSE(font->HasCharacter(31));
    EXPECT_EQ(1.0f, font->GetCharacterWidth('A'));
}

TEST_F(FontTest, GridAdvancesComeFromPerCharacterKerningTimesKerning)
{
    ScopedObject<Font> font;
    font->SetKerning(0.5f);
    // The first entry of a duplicate key wins: 'i' is 0.4 * 0.5 = 0.2. 'm' has no entry and counts
    // as 1, and code 9, the tab, gives 4 * 0.5 = 2.
    font->GetPerCharacterKerning() = { { 'i', 0.4f }, { 'i', 9.0f }, { 9, 4.0f } };
    font->AwakeAfterLoad(kDidLoadFromDisk);
    EXPECT_FLOAT_EQ(0.2f, font->GetCharacterWidth('i'));
    EXPECT_FLOAT_EQ(0.5f, font->GetCharacterWidth('m'));
    EXPECT_FLOAT_EQ(2.0f, font->GetTabWidth());
}

TEST_F(FontTest, LineSpacingScalesWithTheRequestedSize)
{
    ScopedObject<Font> font;
    font->SetLineSpacing(15.0f);
    font->SetFontSize(12);
    // 15 * 24 / 12 = 30. A requested size of 0 means no scaling, and a font size of 0 can't be
    // divided by, so both return the plain spacing.
    EXPECT_FLOAT_EQ(30.0f, font->GetLineSpacing(24));
    EXPECT_FLOAT_EQ(15.0f, font->GetLineSpacing(0));
    font->SetFontSize(0);
    EXPECT_FLOAT_EQ(15.0f, font->GetLineSpacing(24));
}

TEST_F(FontTest, RecordsWithoutIndexTakeTheirPositionAndMissingCharactersAreEmpty)
{
    ScopedObject<Font> font;
    font->SetGridFont(false);
    std::vector<CharacterInfo>& rects = font->GetCharacterRects();
    // An index of -1 is replaced by the record's position in the list, here 3 and 4.
    rects = { Glyph('A', 7), Glyph('B', 8), Glyph('C', 9), Glyph(-1, 3), Glyph(-1, 4), Glyph(300, 6), Glyph(300, 99) };
    font->AwakeAfterLoad(kDidLoadFromDisk);
    EXPECT_EQ(3, rects[3].index);
    EXPECT_EQ(4, rects[4].index);
    EXPECT_FLOAT_EQ(3.0f, font->GetCharacterWidth(3));
    EXPECT_FLOAT_EQ(4.0f, font->GetCharacterWidth(4));
    // The first record of a key above 255 wins.
    EXPECT_FLOAT_EQ(6.0f, font->GetCharacterWidth(300));
    EXPECT_TRUE(font->HasCharacter(300));

    Rectf vert, uv;
    bool flipped = true;
    // This font has no record for character 0, so a missing character yields empty rectangles and
    // no advance.
    font->GetCharacterRenderInfo('x', 0, 0, vert, uv, flipped);
    EXPECT_EQ(Rectf(), vert);
    EXPECT_EQ(Rectf(), uv);
    EXPECT_FALSE(flipped);
    EXPECT_EQ(0.0f, font->GetCharacterWidth('x'));
    EXPECT_FALSE(font->HasCharacter('x'));
    EXPECT_FALSE(font->HasCharacter(301));
    font->GetCharacterRenderInfo('B', 0, 0, vert, uv, flipped);
    EXPECT_EQ(Rectf(1, -2, 8, -8), vert);
}

TEST_F(FontTest, RectangleFontRefusesSizeAndStyleOverridesOnEveryCall)
{
    ScopedObject<Font> font;
    font->SetGridFont(false);
    font->SetFontSize(16);
    font->GetCharacterRects() = { Glyph('A', 7) };
    font->AwakeAfterLoad(kDidLoadFromDisk);
    LogRecorder log;
    EXPECT_FLOAT_EQ(7.0f, font->GetCharacterWidth('A', 16, 0));
    EXPECT_EQ(0u, log.Size());
    // The override is refused but the call still answers with the font's own metrics. Both this
    // size and the style below are reported, two messages for two calls; the matching size 16
    // above gives none.
    EXPECT_FLOAT_EQ(7.0f, font->GetCharacterWidth('A', 20, 0));
    EXPECT_TRUE(font->HasCharacter('A', 0, 1));
    EXPECT_EQ(2u, log.Count("Font size and style overrides are only supported for dynamic fonts."));
}

TEST_F(FontTest, ConvertCaseUsesTheLowByteAsASignedCharacter)
{
    ScopedObject<Font> font;
    font->SetGridFont(false);
    font->SetConvertCase(1);
    font->GetCharacterRects() = { Glyph('A', 7) };
    font->AwakeAfterLoad(kDidLoadFromDisk);
    EXPECT_FLOAT_EQ(7.0f, font->GetCharacterWidth('a'));
    // Only the low byte counts: 0x141 becomes 0x41, which is 'A'.
    EXPECT_FLOAT_EQ(7.0f, font->GetCharacterWidth(0x141));
    // As a signed byte 0xE1 is -31, which matches no record.
    EXPECT_EQ(0.0f, font->GetCharacterWidth(0xE1));
    EXPECT_FALSE(font->HasCharacter(0xE1));
}

TEST_F(FontTest, KerningComparesLowBytesAsSignedOverTheStoredOrder)
{
    ScopedObject<Font> font;
    // Stored in the search order: codes with the high bit of their low byte first.
    font->GetKerningValues() = { Pair(0xC0, 'A', -3.0f), Pair('A', 'V', -1.0f), Pair('T', 'o', -2.0f) };
    // The lookup returns a pointer, null if the pair is absent, so the ASSERT stops the test
    // before it is dereferenced.
    ASSERT_NE(nullptr, font->FindKerningValue('A', 'V'));
    EXPECT_FLOAT_EQ(-1.0f, font->FindKerningValue('A', 'V')->second);
    ASSERT_NE(nullptr, font->FindKerningValue(0x141, 'V'));
    EXPECT_FLOAT_EQ(-1.0f, font->FindKerningValue(0x141, 'V')->second);
    // 0xC0 is -64 as a signed byte, so its pair belongs ahead of 'A', which is 65.
    ASSERT_NE(nullptr, font->FindKerningValue(0xC0, 'A'));
    EXPECT_FLOAT_EQ(-2.0f, font->FindKerningValue('T', 'o')->second);
    EXPECT_EQ(nullptr, font->FindKerningValue('V', 'A'));
    EXPECT_EQ(nullptr, font->FindKerningValue('z', 'z'));

    // In plain code order the pair of 0xC0 is past the end of the search.
    font->GetKerningValues() = { Pair('A', 'V', -1.0f), Pair(0xC0, 'A', -3.0f) };
    // The lookup doesn't sort the pairs itself: a list stored in another order can hide a pair
    // that is there.
    EXPECT_EQ(nullptr, font->FindKerningValue(0xC0, 'A'));
}

TEST_F(FontTest, DynamicFontWithoutNamesGainsArialAndAZeroAtlas)
{
    // Declared before the texture and the font, so it outlives them: locals are destroyed in
    // reverse order.
    ScopedRecordingDevice device;
    ScopedObject<Texture2D> texture;
    texture->InitTexture(4, 4, kTexFormatRGBA32, 0, 1);
    ScopedObject<Font> font;
    // Whether a font is dynamic is a special value of the convert-case setting, not a flag of its
    // own.
    font->SetConvertCase(Font::kDynamicFont);
    font->SetGridFont(false);
    font->GetCharacterRects() = { Glyph('A', 7) };
    font->SetTexture(texture.get());
    LogRecorder log;
    font->AwakeAfterLoad(kDidLoadFromDisk);
    EXPECT_EQ(1u, log.Count("Font does not contain font names!"));
    EXPECT_EQ(1u, log.Count("Dynamic Font Rendering is not supported on this platform!"));
    ASSERT_EQ(1u, font->GetFontNames().size());
    EXPECT_EQ("Arial", font->GetFontNames()[0]);
    // The 4 x 4 RGBA texture is set up anew as 256 x 256 with one byte a pixel, which is why the
    // loop below reads 65536 bytes.
    EXPECT_EQ(256, texture->GetDataWidth());
    EXPECT_EQ(256, texture->GetDataHeight());
    EXPECT_EQ(kTexFormatAlpha8, texture->GetTextureFormat());
    const uint8_t* data = texture->GetRawImageData();
    ASSERT_NE(nullptr, data);
    for (int i = 0; i < 256 * 256; i++)
        ASSERT_EQ(0, data[i]);
    // The stored records go too: a dynamic font starts out without characters, so 'A' is no longer
    // found.
    EXPECT_TRUE(font->GetCharacterRects().empty());
    EXPECT_FALSE(font->HasCharacter('A'));
    const UInt16 text[2] = { 'h', 'i' };
    // Reports success although no glyph can be drawn on this platform.
    EXPECT_TRUE(font->RequestCharacters(text, 2, 0, 0));

    font->SetFontNames({ "Helvetica" });
    // Two in all: one from the load and one more because setting names tries the dynamic font
    // again.
    EXPECT_EQ(2u, log.Count("Dynamic Font Rendering is not supported on this platform!"));
    EXPECT_EQ("Helvetica", font->GetFontNames()[0]);
}

TEST_F(FontTest, NamesOnAFontThatIsNotDynamicAreRefused)
{
    ScopedObject<Font> font;
    // This setter writes the field directly, without the check for a dynamic font that
    // SetFontNames makes.
    font->SetFontNamesField({ "Kept" });
    LogRecorder log;
    font->SetFontNames({ "Other" });
    EXPECT_EQ(1u, log.Count("Font.names can only be set for dynamic fonts."));
    EXPECT_EQ("Kept", font->GetFontNames()[0]);
}

TEST_F(FontTest, GridCountsBelowOneLoadWithAnErrorAndCountAsOne)
{
    ScopedObject<Font> font;
    font->SetFontCount(0, 4);
    LogRecorder log;
    ScopedObject<Font> loaded(Reload(*font));
    EXPECT_EQ(1u, log.Count("grid"));
    // The stored 0 is kept as it is; only the calculations treat it as 1.
    EXPECT_EQ(0, loaded->GetFontCountX());
    Rectf vert, uv;
    bool flipped;
    // One column and four rows: character 2 is in row 2, whose lower edge is 1 - 3/4. The grid has
    // 1 * 4 cells, so 3 is the last character.
    loaded->GetCharacterRenderInfo(2, 0, 0, vert, uv, flipped);
    EXPECT_FLOAT_EQ(0.0f, uv.x);
    EXPECT_FLOAT_EQ(1.0f - 3.0f / 4, uv.y);
    EXPECT_FLOAT_EQ(1.0f, uv.width);
    EXPECT_TRUE(loaded->HasCharacter(3));
    EXPECT_FALSE(loaded->HasCharacter(4));
}

TEST_F(FontTest, PixelScaleIsOneCellOfTheAtlas)
{
    ScopedRecordingDevice device;
    ScopedObject<Font> font;
    LogRecorder log;
    EXPECT_EQ(1.0f, font->GetPixelScale());
    EXPECT_EQ(1u, log.Count("Unable to find texture for font"));

    ScopedObject<Texture2D> texture;
    texture->InitTexture(256, 256, kTexFormatAlpha8, 0, 1);
    font->SetTexture(texture.get());
    // 256 pixels over 16 columns make a cell of 16 pixels, and the scale is its inverse.
    EXPECT_FLOAT_EQ(1.0f / 16, font->GetPixelScale());

    ScopedObject<Texture2D> narrow;
    // 8 pixels over 16 columns leave less than one pixel a cell, so the scale falls back to 1 with
    // a message.
    narrow->InitTexture(8, 8, kTexFormatAlpha8, 0, 1);
    font->SetTexture(narrow.get());
    EXPECT_EQ(1.0f, font->GetPixelScale());
    EXPECT_EQ(1u, log.Count("narrower than its 16 grid columns"));

    font->SetGridFont(false);
    EXPECT_EQ(1.0f, font->GetPixelScale());
}

TEST_F(FontTest, RectangleFontSurvivesWriteAndReadWithKerningInStoredOrder)
{
    ScopedObject<Font> font;
    font->SetName("Sans");
    font->SetGridFont(false);
    font->SetFontSize(16);
    font->SetLineSpacing(19.0f);
    CharacterInfo flipped = Glyph('A', 7);
    flipped.flipped = 1;
    font->GetCharacterRects() = { flipped, Glyph('B', 8) };
    // Already in signed order, as 0xE9 is -23. The reload must not rearrange it, or the lookup at
    // the end could miss.
    font->GetKerningValues() = { Pair(0xE9, 'A', -1.0f), Pair('A', 'V', -2.0f) };
    ScopedObject<Font> loaded(Reload(*font));
    EXPECT_EQ("Sans", std::string(loaded->GetName()));
    EXPECT_FALSE(loaded->IsGridFont());
    EXPECT_EQ(16, loaded->GetFontSize());
    EXPECT_FLOAT_EQ(19.0f, loaded->GetLineSpacing());
    ASSERT_EQ(2u, loaded->GetCharacterRects().size());
    EXPECT_FLOAT_EQ(8.0f, loaded->GetCharacterWidth('B'));
    Rectf vert, uv;
    bool isFlipped = true;
    loaded->GetCharacterRenderInfo('A', 0, 0, vert, uv, isFlipped);
    EXPECT_EQ(Rectf(1, -2, 7, -8), vert);
    EXPECT_EQ(Rectf(0.25f, 0.5f, 0.125f, 0.0625f), uv);
    // The flag is not part of the file.
    EXPECT_FALSE(isFlipped);
    ASSERT_EQ(2u, loaded->GetKerningValues().size());
    EXPECT_EQ(0xE9, loaded->GetKerningValues()[0].first.first);
    ASSERT_NE(nullptr, loaded->FindKerningValue('A', 'V'));
}

// A character the font lacks draws as its box for missing characters (character 0), said once.
TEST_F(FontTest, MissingCharactersDrawAsTheFontsBoxWithOneWarning)
{
    ScopedObject<Font> font;
    font->SetGridFont(false);
    font->GetCharacterRects() = { Glyph(0, 5), Glyph('A', 7) };
    font->AwakeAfterLoad(kDidLoadFromDisk);
    LogRecorder log;
    Rectf vert, uv;
    bool flipped = true;
    // Asks for one character twice and for another in between: the warning is given once for the
    // font, and names the first one missed.
    for (unsigned int missing : { 0x4E2Du, unsigned('x'), 0x4E2Du })
    {
        font->GetCharacterRenderInfo(missing, 0, 0, vert, uv, flipped);
        EXPECT_EQ(Rectf(1, -2, 5, -8), vert) << missing;
        EXPECT_EQ(Rectf(0.25f, 0.5f, 0.125f, 0.0625f), uv) << missing;
        EXPECT_FLOAT_EQ(5.0f, font->GetCharacterWidth(missing)) << missing;
        // Drawing the box doesn't make the character present, so callers can still tell that it is
        // missing.
        EXPECT_FALSE(font->HasCharacter(missing)) << missing;
    }
    EXPECT_EQ(1u, log.Count("Font '")) << "once per font";
    EXPECT_EQ(1u, log.Count("no character U+4E2D: drawn as the font's box for missing characters"));
    font->GetCharacterRenderInfo('A', 0, 0, vert, uv, flipped);
    EXPECT_EQ(Rectf(1, -2, 7, -8), vert);
    // A control character is no text: nothing drawn.
    font->GetCharacterRenderInfo('\r', 0, 0, vert, uv, flipped);
    // Unlike other missing characters, this one doesn't take the box of character 0, though the
    // font has one.
    EXPECT_EQ(Rectf(), vert);
    EXPECT_EQ(0.0f, font->GetCharacterWidth('\r'));
}
