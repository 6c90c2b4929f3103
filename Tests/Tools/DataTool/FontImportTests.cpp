/*
 * Builds a font and its atlas texture from a TrueType face through the data tool and checks what
 * is stored. FontSource makes the JSON description, the fixture's Dump builds it to a file and
 * reads it back through the tool's dump command, and FieldsAt and KerningOf look values up in the
 * result. The tests cover metrics, glyph ink and kerning order, the exact refusal messages, a
 * byte-identical rebuild from a dump, and extra characters. They share one temporary folder per
 * test and need the DejaVu face at kFace.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"

namespace
{
const char* const kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The size is a Json and not an int so that a test can pass a wrong type, such as the text "16".
// The atlas comes first in the array although its path is 2: error messages count by array
// position (object 0 is the atlas), while FieldsAt searches by path.
Json FontSource(const std::string& ttf, const Json& size)
{
    Json source = Json::parse(R"({"objects": [
        {"class": "Texture2D", "name": "Atlas", "path": 2, "fields": {"m_Name": "Atlas"}},
        {"class": "Font", "name": "Sans", "path": 1, "fields": {"m_Name": "Sans", "m_Texture": "Atlas"}}]})");
    // The atlas takes the face and size inside "fontAtlas", the font takes them directly in its
    // fields. Both must agree, since the font's character rectangles point into that atlas.
    source["objects"][0]["fields"]["fontAtlas"] = { { "ttf", ttf }, { "size", size } };
    source["objects"][1]["fields"]["ttf"] = ttf;
    source["objects"][1]["fields"]["size"] = size;
    return source;
}

class FontImportTests : public ::testing::Test
{
protected:
    void SetUp() override { InitializeDataToolTestClasses(); }

    // Uses EXPECT because gtest's ASSERT macros need a function returning void. When the tool
    // fails, the test therefore goes on to the parse, which throws on output that is not JSON, and
    // the tool's error text has been reported by then.
    Json Dump(const Json& source)
    {
        std::vector<UInt8> bytes = BuildSources({ source });
        const std::string path = m_Folder / "font.assets";
        EXPECT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), path));
        ToolResult dumped = RunTool(m_Folder, "dump '" + path + "'");
        EXPECT_EQ(0, dumped.status) << ToolErrorText(m_Folder);
        return Json::parse(dumped.output);
    }

    TempFolder m_Folder;
};

// The result points into the dumped value, so that value must outlive it. It is null when no
// object has the path, which callers assert on before they dereference it.
const Json* FieldsAt(const Json& dumped, int path)
{
    for (const Json& object : dumped["objects"])
    {
        if (object["path"] == path)
            return &object["fields"];
    }
    return nullptr;
}

// A pair that is not stored gives 0, so expecting a value such as -1 also proves that the pair is
// present.
float KerningOf(const Json& font, int left, int right)
{
    for (const Json& entry : font["m_KerningValues"])
    {
        if (entry["first"]["first"] == left && entry["first"]["second"] == right)
            return entry["second"].get<float>();
    }
    return 0.0f;
}
} // namespace

TEST_F(FontImportTests, DejaVuSansAtSixteenPixels)
{
    const Json dumped = Dump(FontSource(kFace, 16));
    const Json* font = FieldsAt(dumped, 1);
    const Json* atlas = FieldsAt(dumped, 2);
    ASSERT_NE(nullptr, font);
    ASSERT_NE(nullptr, atlas);
    EXPECT_FALSE((*font)["m_GridFont"].get<bool>());
    EXPECT_EQ(16.0f, (*font)["m_FontSize"].get<float>());
    EXPECT_EQ(19.0f, (*font)["m_LineSpacing"].get<float>());
    EXPECT_EQ(-1.0f, KerningOf(*font, 'A', 'V'));
    EXPECT_EQ(-2.0f, KerningOf(*font, 'T', 'o'));

    const Json& rects = (*font)["m_CharacterRects"];
    // The characters are 32 to 126 (95 of them), 160 to 255 (96 of them) and character 0 at the
    // end. So entry 95 is code 160 and entry 191 is the last one.
    ASSERT_EQ(95u + 96u + 1u, rects.size());
    EXPECT_EQ(32, rects[0]["index"].get<int>());
    EXPECT_EQ(160, rects[95]["index"].get<int>());
    // Last, character 0: the face's box for missing characters, with ink and an advance.
    EXPECT_EQ(0, rects[191]["index"].get<int>());
    EXPECT_GT(rects[191]["width"].get<float>(), 4.0f);
    EXPECT_GT(rects[191]["uv"]["width"].get<float>(), 0.0f);
    // The first 95 entries run in code order from 32, which puts 'A' (65) at entry 33.
    const Json& a = rects['A' - 32];
    // The pen sits at the line's top: a capital hangs from about the ascent down to the base line.
    const float ascent = (*font)["m_Ascent"].get<float>();
    // The top of the A must lie about 12 pixels above the base line. With an ascent of 15, for
    // example, y would have to be within 1 of -3. The height is negative because the rectangle
    // runs downwards from y.
    EXPECT_NEAR(0.0f, a["vert"]["y"].get<float>() + ascent - 12.0f, 1.0f);
    EXPECT_LT(a["vert"]["height"].get<float>(), 0.0f);
    EXPECT_GT(a["width"].get<float>(), 8.0f);

    EXPECT_EQ(1, (*atlas)["m_TextureFormat"].get<int>());
    const int width = (*atlas)["m_Width"].get<int>(), height = (*atlas)["m_Height"].get<int>();
    EXPECT_EQ(256, width);
    const Json& texels = (*atlas)["image data"];
    ASSERT_EQ((size_t)width * height, texels.size());
    // The glyph's rectangle holds ink; its uv y is the glyph's bottom row.
    const int x0 = (int)(a["uv"]["x"].get<float>() * width + 0.5f), y0 = (int)(a["uv"]["y"].get<float>() * height + 0.5f);
    // The uv values are fractions of the atlas size. Adding 0.5 before the cast rounds to the
    // nearest texel, so a product of 9.9999 gives 10 and not 9.
    const int w = (int)(a["uv"]["width"].get<float>() * width + 0.5f), h = (int)(a["uv"]["height"].get<float>() * height + 0.5f);
    int ink = 0, bottomRowInk = 0, outside = 0;
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++)
            ink += texels[(size_t)y * width + x].get<int>() > 128;
    for (int x = x0; x < x0 + w; x++)
        bottomRowInk += texels[(size_t)y0 * width + x].get<int>() > 128;
    // Looks at the row just beneath the glyph. It sums the raw values instead of counting those
    // above 128, so that even a faint trace of a neighbour fails the test.
    for (int x = x0; x < x0 + w; x++)
        outside += texels[(size_t)(y0 - 1) * width + x].get<int>();
    EXPECT_GT(ink, 20);
    // An A stands on its two feet.
    EXPECT_GE(bottomRowInk, 2);
    EXPECT_EQ(0, outside);

    // Kerning pairs are stored in the engine's search order: codes 128-255 first.
    const Json& kerning = (*font)["m_KerningValues"];
    // Takes the low byte of a code as signed: 200 becomes -56 and 'A' stays 65, which is why the
    // upper half sorts first.
    auto key = [](const Json& code) { return (int)(signed char)(code.get<int>() & 0xFF); };
    for (size_t i = 1; i < kerning.size(); i++)
    {
        const int previous = key(kerning[i - 1]["first"]["first"]), current = key(kerning[i]["first"]["first"]);
        ASSERT_LE(previous, current) << i;
        // Second characters are ordered only among pairs with the same first character.
        if (previous == current)
        {
            ASSERT_LE(key(kerning[i - 1]["first"]["second"]), key(kerning[i]["first"]["second"])) << i;
        }
    }
}

TEST_F(FontImportTests, BadFacesAndSizesAreRefusedClearly)
{
    // The length 10 is the text without its terminating zero.
    ASSERT_TRUE(WriteBytesToFile("not a face", 10, m_Folder / "text.ttf"));
    ASSERT_TRUE(CreateDirectoryRecursive(m_Folder / "folder.ttf"));
    // This source is valid but for one extra field on the font, so the atlas at object 0 has to
    // pass before object 1 is reported.
    Json given = FontSource(kFace, 16);
    given["objects"][1]["fields"]["m_LineSpacing"] = 3;
    struct Case
    {
        Json source;
        std::string expected;
    };
    const std::string atlas = "source0: object 0 \"Atlas\": ";
    // Messages are compared whole, prefix included. A bad face or size is in both objects, and the
    // atlas is the one named because it comes first. The division operator joins folder and file
    // name and binds tighter than the plus, so each path is complete before text is appended.
    const Case cases[] = {
        { FontSource(m_Folder / "missing.ttf", 16), atlas + "fontAtlas: ttf: " + m_Folder / "missing.ttf" + ": cannot be read" },
        { FontSource(m_Folder / "folder.ttf", 16), atlas + "fontAtlas: ttf: " + m_Folder / "folder.ttf" + ": is not a regular file" },
        { FontSource(m_Folder / "text.ttf", 16), atlas + "ttf: " + m_Folder / "text.ttf" + ": is not a font file FreeType reads" },
        { FontSource(kFace, 0), atlas + "fontAtlas: size: 0 is not a pixel size from 1 to 128" },
        { FontSource(kFace, "16"), atlas + "fontAtlas: size: expected the pixel size as an integer" },
        { given, "source0: object 1 \"Sans\": m_LineSpacing comes from the font file and cannot be given with \"ttf\"" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, BuildSourcesError(c.source));
}

TEST_F(FontImportTests, ADumpedFontBuildsTheSameBytesAgain)
{
    std::vector<UInt8> bytes = BuildSources({ FontSource(kFace, 12) });
    ASSERT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), m_Folder / "font.assets"));
    // The folder given as the last argument is where the relative names in the command are looked
    // up.
    ToolResult dumped = RunTool(m_Folder, "dump font.assets", m_Folder.Path());
    ASSERT_EQ(0, dumped.status) << ToolErrorText(m_Folder);
    // The tool's output is written back untouched, so the dump must be a valid build source as it
    // stands.
    ASSERT_TRUE(WriteBytesToFile(dumped.output.data(), dumped.output.size(), m_Folder / "dumped.json"));
    ASSERT_EQ(0, RunTool(m_Folder, "build ./dumped.json -o again.assets", m_Folder.Path()).status) << ToolErrorText(m_Folder);
    std::string first, second;
    ASSERT_TRUE(ReadStringFromFile(&first, m_Folder / "font.assets"));
    ASSERT_TRUE(ReadStringFromFile(&second, m_Folder / "again.assets"));
    EXPECT_EQ(first, second);
}

// A text's characters join the atlas; those the face lacks are named once, the first of them.
TEST_F(FontImportTests, CharactersAskedForAreBakedAndThoseTheFaceLacksNamedOnce)
{
    Json source = FontSource(kFace, 16);
    for (Json& object : source["objects"])
    {
        Json& fields = object["class"] == "Font" ? object["fields"] : object["fields"]["fontAtlas"];
        // The escapes are the UTF-8 bytes of U+4E2D and U+6587. The space after the last one
        // matters: a hex escape takes in all hex digits that follow, so an A directly behind it
        // would become part of the number.
        fields["characters"] = "Ωmega \xe4\xb8\xad\xe6\x96\x87 A";
    }
    ASSERT_TRUE(WriteBytesToFile(source.dump().data(), source.dump().size(), m_Folder / "font.json"));
    ToolResult built = RunTool(m_Folder, "build font.json -o font.assets", m_Folder.Path());
    ASSERT_EQ(0, built.status) << ToolErrorText(m_Folder);
    const std::string warnings = ToolErrorText(m_Folder);
    EXPECT_NE(std::string::npos, warnings.find("lacks 2 of the characters asked of it (U+4E2D, U+6587)")) << warnings;
    EXPECT_NE(std::string::npos, warnings.find(kFace)) << warnings;
    size_t count = 0;
    // Both objects ask for the same missing characters, so a warning per object would count 2.
    for (size_t at = warnings.find("warning:"); at != std::string::npos; at = warnings.find("warning:", at + 1))
        count++;
    EXPECT_EQ(1u, count) << "once for the font and its atlas: " << warnings;

    ToolResult dumped = RunTool(m_Folder, "dump font.assets", m_Folder.Path());
    ASSERT_EQ(0, dumped.status) << ToolErrorText(m_Folder);
    const Json parsed = Json::parse(dumped.output);
    const Json* font = FieldsAt(parsed, 1);
    ASSERT_NE(nullptr, font);
    std::vector<int> indexes;
    for (const Json& rect : (*font)["m_CharacterRects"])
        indexes.push_back(rect["index"].get<int>());
    // Of the text, only U+03A9, U+4E2D and U+6587 lie outside the standard ranges, which makes 3
    // extra entries. The two that the face lacks still get an entry, and character 0 stays last.
    ASSERT_EQ(95u + 96u + 3u + 1u, indexes.size());
    EXPECT_EQ((std::vector<int>{ 0x3A9, 0x4E2D, 0x6587, 0 }), std::vector<int>(indexes.end() - 4, indexes.end()));

    Json bad = FontSource(kFace, 16);
    bad["objects"][1]["fields"]["characters"] = 5;
    EXPECT_EQ("source0: object 1 \"Sans\": characters: expected the text whose characters the atlas must hold", BuildSourcesError(bad));
}
