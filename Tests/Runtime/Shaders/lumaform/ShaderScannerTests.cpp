/*
 * Feeds short shader texts to the scanner and checks the tokens, values, line numbers and error
 * messages that come back. Most tests go through Scan, which runs one whole scan and copies the
 * results into a vector, or through Codes, which keeps just the token codes; the last two drive
 * the scanner by hand. Scanner state is global: one current scan, one error sink and the shared
 * lumaform_lval, so a value has to be read before the next token is fetched. Many cases turn on
 * modes, where a keyword such as ZTest or Bind changes how the following words are read until
 * something ends the mode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Shaders/lumaform/Private/ShaderScanner.h"
#include "Runtime/Shaders/lumaform/ShaderTokens.h"
#include "Runtime/Shaders/Base/ShaderErrors.h"

namespace
{
struct Token
{
    int code;
    // Copied from lumaform_lval.ival for every token that is neither text nor a number, so it is
    // meaningful just for codes that carry an integer value.
    int ival;
    float fval;
    std::string text;
    // Scanner line after the token was read, so a string spanning lines gets the line it ends on.
    int line;
};

// Runs a complete scan from begin to end and returns its tokens. Errors go to the given sink if
// there is one, and endLine receives the line reached when the loop stops.
std::vector<Token> Scan(const std::string& source, ShaderErrors* errors = nullptr, int* endLine = nullptr)
{
    std::vector<Token> tokens;
    Lumaform::SetShaderScanErrorSink(errors);
    Lumaform::BeginShaderScan(source.data(), (int)source.size());
    for (;;)
    {
        int code = Lumaform::NextShaderToken();
        // Code 0 marks the end of the stream, whether the text ran out or an error stopped the
        // scan.
        if (code == 0)
            break;
        Token t = { code, 0, 0.0f, std::string(), Lumaform::GetShaderScanLine() };
        // These three codes hand over a new[] buffer in sval. It is copied and then released here,
        // because the caller owns it and the next token would overwrite the pointer.
        if (code == T_STRING || code == T_IDENTIFIER || code == T_BRACKETNAME)
        {
            t.text = lumaform_lval.sval;
            delete[] lumaform_lval.sval;
        }
        else if (code == T_NUMBER)
            t.fval = lumaform_lval.fval;
        else
            t.ival = lumaform_lval.ival;
        tokens.push_back(t);
        // Keeps a scanner that never returns 0 from looping and filling memory forever.
        if (tokens.size() > 100000)
            break;
    }
    // Has to be read before EndShaderScan, while the scan is still open.
    if (endLine != nullptr)
        *endLine = Lumaform::GetShaderScanLine();
    Lumaform::EndShaderScan();
    // The sink is a plain global pointer to the caller's object, which may be a local, so it must
    // not outlive this call.
    Lumaform::SetShaderScanErrorSink(nullptr);
    return tokens;
}

std::vector<int> Codes(const std::string& source)
{
    std::vector<int> codes;
    for (const Token& t : Scan(source))
        codes.push_back(t.code);
    return codes;
}

// Returns the message if exactly one was reported, else a fixed text that matches no expected
// message. The count check also avoids dereferencing begin() of an empty list.
std::string OnlyMessage(const ShaderErrors& errors)
{
    return errors.GetCount() == 1 ? errors.GetErrors().begin()->message : std::string("<not one message>");
}
}

TEST(ShaderScanner, KeywordsIgnoreCaseAndNamesKeepIt)
{
    for (const char* word : { "subshader", "SubShader", "SUBSHADER", "sUbShAdEr" })
    {
        std::vector<Token> t = Scan(word);
        ASSERT_EQ(1u, t.size()) << word;
        EXPECT_EQ(T_SUBSHADER, t[0].code) << word;
    }
    // Brackets and quotes are stripped from the text, and a word starting with # that is no
    // directive comes back as an ordinary identifier.
    std::vector<Token> t = Scan("[_MainTex] _Color \"Some Text\" #pragma");
    ASSERT_EQ(4u, t.size());
    EXPECT_EQ(T_BRACKETNAME, t[0].code);
    EXPECT_EQ("_MainTex", t[0].text);
    EXPECT_EQ(T_IDENTIFIER, t[1].code);
    EXPECT_EQ("_Color", t[1].text);
    EXPECT_EQ(T_STRING, t[2].code);
    EXPECT_EQ("Some Text", t[2].text);
    EXPECT_EQ(T_IDENTIFIER, t[3].code);
    EXPECT_EQ("#pragma", t[3].text);
}

// The rule matching the most characters wins, and on a tie the earlier rule does. "pass" fits
// keyword and identifier equally, so the keyword wins; "passes" is longer as an identifier.
TEST(ShaderScanner, LongestMatchThenEarlierRule)
{
    EXPECT_EQ(std::vector<int>({ T_PASS }), Codes("pass"));
    EXPECT_EQ(std::vector<int>({ T_IDENTIFIER }), Codes("passes"));
    EXPECT_EQ(std::vector<int>({ T_TEXDIM }), Codes("2d"));
    EXPECT_EQ(std::vector<int>({ T_NUMBER }), Codes("2"));
    EXPECT_EQ(std::vector<int>({ T_NUMBER, T_IDENTIFIER }), Codes("2x"));
    // A minus joins a number only if digits follow, so here it stands alone.
    EXPECT_EQ(std::vector<int>({ '-', T_IDENTIFIER }), Codes("-x"));
    EXPECT_EQ(std::vector<int>({ T_BLENDOP }), Codes("BlendOp"));
    EXPECT_EQ(std::vector<int>({ T_BLEND, T_BLENDOPERATION }), Codes("Blend Min"));
    EXPECT_EQ(std::vector<int>({ T_BLEND, T_IDENTIFIER }), Codes("Blend Minimum"));
    // A bracketed name cannot start with a digit, so this falls apart into three tokens.
    EXPECT_EQ(std::vector<int>({ '[', T_NUMBER, ']' }), Codes("[1]"));
    EXPECT_EQ(std::vector<int>({ T_BRACKETNAME }), Codes("[#a1_]"));
}

TEST(ShaderScanner, NumbersAndCharacterTokens)
{
    struct Case
    {
        const char* text;
        float value;
    };
    // Digits may be missing on either side of the point, and a leading minus is part of the
    // number.
    const Case cases[] = { { "1.5", 1.5f }, { "-3", -3.0f }, { "7.", 7.0f }, { "-.25", -0.25f }, { ".5", 0.5f }, { "0", 0.0f } };
    for (const Case& c : cases)
    {
        std::vector<Token> t = Scan(c.text);
        ASSERT_EQ(1u, t.size()) << c.text;
        EXPECT_EQ(T_NUMBER, t[0].code) << c.text;
        EXPECT_FLOAT_EQ(c.value, t[0].fval) << c.text;
    }
    EXPECT_EQ(std::vector<int>({ '(', ')', '*', '+', ',', '-', '=', '{', '}', '@', '.' }), Codes("()*+,-={}@."));
    // Bytes above 127 reach the parser as themselves, not as the end of input.
    EXPECT_EQ(std::vector<int>({ 0xC3, 0xA9 }), Codes("\xC3\xA9"));
}

TEST(ShaderScanner, BlendFactorsAndOperations)
{
    std::vector<Token> t = Scan("Blend SrcAlpha OneMinusSrcAlpha");
    ASSERT_EQ(3u, t.size());
    EXPECT_EQ(T_BLEND, t[0].code);
    EXPECT_EQ(5, t[1].ival);
    EXPECT_EQ(10, t[2].ival);

    const char* factors = "zero one dstcolor srccolor oneminusdstcolor srcalpha oneminussrccolor dstalpha "
                          "oneminusdstalpha srcalphasaturate oneminussrcalpha constantcolor constantalpha "
                          "oneminusconstantcolor oneminusconstantalpha";
    // The constant factors map to the same values as "one" and "zero": constantcolor and
    // constantalpha give 1, their oneminus forms give 0.
    const int expected[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 1, 0, 0 };
    t = Scan(factors);
    ASSERT_EQ(15u, t.size());
    for (size_t i = 0; i < t.size(); ++i)
    {
        EXPECT_EQ(T_BLENDFACTOR, t[i].code) << i;
        EXPECT_EQ(expected[i], t[i].ival) << i;
    }
    t = Scan("Add Sub RevSub Min Max Front Back");
    const int ops[] = { 0, 1, 2, 3, 4 };
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(T_BLENDOPERATION, t[i].code);
        EXPECT_EQ(ops[i], t[i].ival);
    }
    EXPECT_EQ(T_CULLMODE, t[5].code);
    EXPECT_EQ(1, t[5].ival);
    EXPECT_EQ(2, t[6].ival);
}

// After ZTest or AlphaTest, comparison words become T_CMPFUNC. The first one ends the mode, so the
// second "always" is a plain identifier.
TEST(ShaderScanner, ComparisonMode)
{
    std::vector<Token> t = Scan("ZTest Always always");
    ASSERT_EQ(3u, t.size());
    EXPECT_EQ(T_ZTEST, t[0].code);
    EXPECT_EQ(T_CMPFUNC, t[1].code);
    EXPECT_EQ(8, t[1].ival);
    EXPECT_EQ(T_IDENTIFIER, t[2].code);

    // In comparison mode True means the same as lequal, value 4; back in normal mode it is T_ON.
    t = Scan("ZTest True ZWrite True");
    ASSERT_EQ(4u, t.size());
    EXPECT_EQ(T_CMPFUNC, t[1].code);
    EXPECT_EQ(4, t[1].ival);
    EXPECT_EQ(T_ON, t[3].code);

    EXPECT_EQ(std::vector<int>({ T_ZTEST, T_OFF, T_OFF }), Codes("ZTest Off Off"));
    EXPECT_EQ(std::vector<int>({ T_ALPHATEST, T_OFF }), Codes("AlphaTest False"));
    EXPECT_EQ(std::vector<int>({ T_ALPHATEST, T_CMPFUNC, T_BRACKETNAME }), Codes("AlphaTest Greater [_Cutoff]"));

    const char* words[] = { "never", "less", "equal", "lequal", "greater", "notequal", "gequal", "always" };
    // Values run from 1 for never to 8 for always, in the order of the list.
    for (int i = 0; i < 8; ++i)
    {
        t = Scan(std::string("ztest ") + words[i]);
        ASSERT_EQ(2u, t.size());
        EXPECT_EQ(i + 1, t[1].ival) << words[i];
    }
    // Other words are not comparison functions, and the mode stays until one comes.
    EXPECT_EQ(std::vector<int>({ T_ZTEST, T_IDENTIFIER, T_CMPFUNC }), Codes("ZTest Pass Less"));
}

// The letters after ColorMask are or-ed into a bit mask with R 8, G 4, B 2 and A 1, in any order.
// RGB gives 8 + 4 + 2 = 14, and GA0 gives 4 + 1 = 5 since 0 adds nothing.
TEST(ShaderScanner, ColorMaskMode)
{
    struct Case
    {
        const char* text;
        int mask;
    };
    const Case cases[] = { { "ColorMask RGB", 14 }, { "ColorMask 0", 0 }, { "colormask rgba", 15 },
                           { "ColorMask A", 1 }, { "ColorMask GA0", 5 }, { "ColorMask BR", 10 } };
    for (const Case& c : cases)
    {
        std::vector<Token> t = Scan(c.text);
        ASSERT_EQ(2u, t.size()) << c.text;
        EXPECT_EQ(T_COLORMASKVALUE, t[1].code) << c.text;
        EXPECT_EQ(c.mask, t[1].ival) << c.text;
    }
    // "Off" is no mask, so its first letter arrives as a single character. The tokens after that
    // are deliberately left open.
    std::vector<int> off = Codes("ColorMask Off");
    ASSERT_LE(2u, off.size());
    EXPECT_EQ(T_COLORMASK, off[0]);
    EXPECT_EQ('O', off[1]);
    // One mask, then normal mode again.
    EXPECT_EQ(std::vector<int>({ T_COLORMASK, T_COLORMASKVALUE, T_IDENTIFIER }), Codes("ColorMask R RGB"));
}

// SetTexture switches to a mode in which combiner words are tokens of their own. A source followed
// by one space and "alpha" is a single token, so "previous alpha" yields 4 where "previous" yields
// 0.
TEST(ShaderScanner, TextureModeCombinerWords)
{
    std::vector<Token> t = Scan("SetTexture [_A] { combine previous alpha * texture alpha + one - primary alpha, constant DOUBLE }");
    std::vector<int> codes;
    for (const Token& k : t)
        codes.push_back(k.code);
    EXPECT_EQ(std::vector<int>({ T_SETTEXTURE, T_BRACKETNAME, '{', T_COMBINE, T_COMBSRC, '*', T_COMBSRC, '+',
                                 T_ONEMINUS, '-', T_COMBSRC, ',', T_COMBSRC, T_DOUBLE, '}' }), codes);
    EXPECT_EQ(4, t[4].ival);
    EXPECT_EQ(5, t[6].ival);
    EXPECT_EQ(7, t[10].ival);
    EXPECT_EQ(2, t[12].ival);

    // With two spaces the pair no longer matches as one token, and "alpha" is left over as an
    // identifier.
    t = Scan("SetTexture [_A] { combine previous  alpha }");
    ASSERT_EQ(7u, t.size());
    EXPECT_EQ(T_COMBSRC, t[4].code);
    EXPECT_EQ(0, t[4].ival);
    EXPECT_EQ(T_IDENTIFIER, t[5].code);

    // The closing brace leaves texture mode: one is a blend factor again.
    EXPECT_EQ(std::vector<int>({ T_SETTEXTURE, T_BRACKETNAME, '{', '}', T_BLENDFACTOR, T_COLOR }),
              Codes("SetTexture [_A] { } one color"));
    // The mode starts at the keyword, not at the brace. "one" is therefore T_ONEMINUS already,
    // while color and zwrite are no keywords here.
    EXPECT_EQ(std::vector<int>({ T_SETTEXTURE, T_BRACKETNAME, T_ONEMINUS, T_CONSTANTCOLOR, T_IDENTIFIER, T_BIND, T_IDENTIFIER }),
              Codes("SetTexture [_A] one constantColor color bind zwrite"));
}

// TexGen opens a further mode that lasts until a generation mode word is found. After CubeReflect,
// "combine" and "texture" are combiner tokens again.
TEST(ShaderScanner, TexgenModeReturnsToTextureMode)
{
    std::vector<Token> t = Scan("SetTexture [_A] { TexGen CubeReflect combine texture }");
    ASSERT_EQ(8u, t.size());
    EXPECT_EQ(T_TEXGEN, t[3].code);
    EXPECT_EQ(T_TEXGENMODE, t[4].code);
    EXPECT_EQ(4, t[4].ival);
    EXPECT_EQ(T_COMBINE, t[5].code);
    EXPECT_EQ(T_COMBSRC, t[6].code);

    const char* modes[] = { "spheremap", "objectlinear", "eyelinear", "cubereflect", "cubenormal" };
    for (int i = 0; i < 5; ++i)
    {
        // A texture dimension such as 2D also enters texture mode, which makes texgen available
        // without SetTexture.
        t = Scan(std::string("2D texgen ") + modes[i]);
        ASSERT_EQ(3u, t.size());
        EXPECT_EQ(i + 1, t[2].ival);
    }
    // In texgen mode, normal keywords apply but not the texture dimensions.
    EXPECT_EQ(std::vector<int>({ T_TEXDIM, T_TEXGEN, T_COLOR, T_NUMBER, T_IDENTIFIER, T_TEXGENMODE }),
              Codes("2D TexGen color 2D SphereMap"));
}

// 2D enters texture mode and no closing brace follows, so Color in the second property is an
// identifier rather than T_COLOR. Range is affected too, but Float and Vector remain keywords.
TEST(ShaderScanner, TexturePropertyWithoutBlockStaysInTextureMode)
{
    EXPECT_EQ(std::vector<int>({ T_IDENTIFIER, '(', T_STRING, ',', T_TEXDIM, ')', '=', T_STRING,
                                 T_IDENTIFIER, '(', T_STRING, ',', T_IDENTIFIER, ')' }),
              Codes("_A (\"a\", 2D) = \"white\" _B (\"b\", Color)"));
    EXPECT_EQ(std::vector<int>({ T_TEXDIM, T_IDENTIFIER, T_FLOAT, T_VECTOR, T_TEXDIM }), Codes("Cube Range Float Vector Rect"));
    std::vector<Token> dims = Scan("2D 3D Cube Rect Any");
    // Rect shares the value 2 with 2D.
    const int values[] = { 2, 3, 4, 2, 5 };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(values[i], dims[i].ival);
}

// Mode, Density and the fog mode words belong to fog mode, which the closing brace ends; the last
// "Mode" is therefore an identifier.
TEST(ShaderScanner, FogMode)
{
    std::vector<Token> t = Scan("Fog { Mode Exp2 Color (1,1,1,1) Density 0.5 Range 1, 2 } Mode");
    std::vector<int> codes;
    for (const Token& k : t)
        codes.push_back(k.code);
    EXPECT_EQ(std::vector<int>({ T_FOG, '{', T_MODE, T_FOGMODE, T_COLOR, '(', T_NUMBER, ',', T_NUMBER, ',', T_NUMBER, ',',
                                 T_NUMBER, ')', T_DENSITY, T_NUMBER, T_RANGE, T_NUMBER, ',', T_NUMBER, '}', T_IDENTIFIER }), codes);
    EXPECT_EQ(3, t[3].ival);
    t = Scan("Fog off linear exp exp2 global");
    // Global is -1, outside the 0 to 3 of the real modes.
    const int modes[] = { 0, 1, 2, 3, -1 };
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(T_FOGMODE, t[i + 1].code);
        EXPECT_EQ(modes[i], t[i + 1].ival);
    }
}

TEST(ShaderScanner, ColorMaterialModeSkipsEverythingElse)
{
    std::vector<Token> t = Scan("ColorMaterial AmbientAndDiffuse");
    ASSERT_EQ(2u, t.size());
    EXPECT_EQ(T_COLORMATERIALMODE, t[1].code);
    EXPECT_EQ(2, t[1].ival);

    int endLine = 0;
    // Everything up to Emission is dropped, including the brace and the number. Emission ends the
    // mode, so "pass" is a keyword again.
    t = Scan("ColorMaterial foo { 1 \n bar\n Emission pass", nullptr, &endLine);
    ASSERT_EQ(3u, t.size());
    EXPECT_EQ(1, t[1].ival);
    EXPECT_EQ(T_PASS, t[2].code);
    // Line breaks skipped in this mode are not counted.
    EXPECT_EQ(1, endLine);
}

// After Bind, the first vertex channel name becomes T_CHANNEL and ends the mode, so the "color"
// behind it is T_COLOR. Numbered names count up from a base: texcoord3 is 5 + 3 = 8 and attr15 is
// 13 + 15 = 28. Plain texcoord has its own value, 4.
TEST(ShaderScanner, ChannelMode)
{
    struct Case
    {
        const char* word;
        int target;
    };
    const Case cases[] = { { "vertex", 1 }, { "color", 2 }, { "color0", 2 }, { "normal", 3 }, { "texcoord", 4 },
                           { "texcoord0", 5 }, { "texcoord3", 8 }, { "texcoord7", 12 }, { "attr0", 13 },
                           { "attr9", 22 }, { "attr10", 23 }, { "attr15", 28 } };
    for (const Case& c : cases)
    {
        std::vector<Token> t = Scan(std::string("Bind \"x\", ") + c.word + " color");
        ASSERT_EQ(5u, t.size()) << c.word;
        EXPECT_EQ(T_CHANNEL, t[3].code) << c.word;
        EXPECT_EQ(c.target, t[3].ival) << c.word;
        EXPECT_EQ(T_COLOR, t[4].code) << c.word;
    }
    // Numbers past attr15 and texcoord7 are no channels and leave the mode in place.
    EXPECT_EQ(std::vector<int>({ T_BIND, T_IDENTIFIER, T_IDENTIFIER }), Codes("Bind attr16 texcoord8"));
    // SetTexture is no keyword here and does not start texture mode, so Normal is still read as a
    // channel.
    EXPECT_EQ(std::vector<int>({ T_BIND, T_ZWRITE, T_IDENTIFIER, T_CHANNEL }), Codes("Bind ZWrite SetTexture Normal"));
}

TEST(ShaderScanner, LineCounting)
{
    struct Case
    {
        const char* text;
        int line;
    };
    const Case cases[] = {
        { "a\nb", 2 }, { "a\r\nb", 2 }, { "a\n\rb", 2 }, { "a\rb", 2 }, { "a\n\nb", 3 }, { "a\n\r\nb", 3 },
        { "a\r\rb", 3 }, { "\"x\ny\nz\" b", 3 }, { "\"x\ry\" b", 1 }, { "// c\nb", 2 }, { "/* \n \r\n */ b", 3 },
    };
    for (const Case& c : cases)
    {
        std::vector<Token> t = Scan(c.text);
        ASSERT_FALSE(t.empty()) << c.text;
        EXPECT_EQ(c.line, t.back().line) << c.text;
    }
    std::vector<Token> t = Scan("\"one\ntwo\nthree\"");
    ASSERT_EQ(1u, t.size());
    EXPECT_EQ("one\ntwo\nthree", t[0].text);

    ShaderErrors errors;
    EXPECT_EQ(std::vector<int>({ T_PASS }), Codes("pass // comment at the end"));
    // A line comment may end at the end of the text, even when empty, without an error.
    Scan("pass //", &errors);
    EXPECT_TRUE(errors.IsEmpty());
}

TEST(ShaderScanner, LineDirective)
{
    // The break closing the directive is not added, so the next line has exactly the given number.
    std::vector<Token> t = Scan("a\n#line 40\nb\nc");
    ASSERT_EQ(3u, t.size());
    EXPECT_EQ(40, t[1].line);
    EXPECT_EQ(41, t[2].line);

    // Blanks between digits are skipped, which joins them into 123.
    t = Scan("#line 1 2 3\nb");
    ASSERT_EQ(1u, t.size());
    EXPECT_EQ(123, t[0].line);

    // The first other character ends the directive and is eaten.
    t = Scan("#line 7xyz");
    ASSERT_EQ(1u, t.size());
    EXPECT_EQ("yz", t[0].text);
    EXPECT_EQ(7, t[0].line);

    // With no digits the line becomes 0.
    t = Scan("#line\nb");
    ASSERT_EQ(1u, t.size());
    EXPECT_EQ(0, t[0].line);

    // Without a blank after it, the longer identifier match wins and no directive runs.
    t = Scan("#line40 b");
    ASSERT_EQ(2u, t.size());
    EXPECT_EQ(T_IDENTIFIER, t[0].code);
    EXPECT_EQ("#line40", t[0].text);

    // A number too large for int is clamped to the maximum instead of wrapping.
    t = Scan("#line 99999999999999999999\nb");
    ASSERT_EQ(1u, t.size());
    EXPECT_EQ(2147483647, t[0].line);

    ShaderErrors errors;
    EXPECT_TRUE(Scan("pass #line 12", &errors).size() == 1);
    EXPECT_EQ("Parse error: EOF in #LINE directive", OnlyMessage(errors));
    // The error carries the old line, not the unfinished 12.
    EXPECT_EQ(1, errors.GetErrors().begin()->line);
}

TEST(ShaderScanner, WarningAndErrorDirectives)
{
    ShaderErrors errors;
    std::vector<Token> t = Scan("a\n#warning  look out \nb\n#error bad thing\nc", &errors);
    ASSERT_EQ(3u, t.size());
    // The line break that ends a directive is not counted.
    EXPECT_EQ(2, t[1].line);
    EXPECT_EQ(3, t[2].line);
    ASSERT_EQ(2u, errors.GetCount());
    auto it = errors.GetErrors().begin();
    // Blanks before the message are dropped, those after it are kept.
    EXPECT_EQ("look out ", it->message);
    EXPECT_EQ(2, it->line);
    EXPECT_TRUE(it->warning);
    ++it;
    EXPECT_EQ("bad thing", it->message);
    EXPECT_EQ(3, it->line);
    EXPECT_FALSE(it->warning);

    struct Case
    {
        const char* text;
        const char* message;
    };
    // A directive needs both some text and a line break after it. If either is absent the scan
    // stops, which is why "a" is the one token left.
    const Case failures[] = {
        { "a #warning\nb", "Parse error: #warning not terminated" },
        { "a #error   \r\nb", "Parse error: #error not terminated" },
        { "a #warning no end", "Parse error: #warning not terminated" },
        { "a #error", "Parse error: #error not terminated" },
    };
    for (const Case& c : failures)
    {
        ShaderErrors e;
        std::vector<Token> tokens = Scan(c.text, &e);
        EXPECT_EQ(1u, tokens.size()) << c.text;
        EXPECT_EQ(c.message, OnlyMessage(e)) << c.text;
    }
}

// Comments nest, and each opener needs its own close.
TEST(ShaderScanner, BlockComments)
{
    EXPECT_EQ(std::vector<int>({ T_PASS, T_NAME }), Codes("pass /* a /* nested */ still comment */ name"));
    // The slash that closes the outermost comment is used up, so the star after it is a token and
    // does not open a new comment.
    EXPECT_EQ(std::vector<int>({ T_PASS, '*', T_NAME }), Codes("pass /* x **/* name"));
    EXPECT_EQ(std::vector<int>({ T_PASS, T_NAME }), Codes("pass /* /* x */* y */ */ name"));
    EXPECT_EQ(std::vector<int>({ T_PASS, T_NAME }), Codes("pass /* //* x */ */ name"));
    EXPECT_EQ(std::vector<int>({ T_PASS, '/', T_NAME }), Codes("pass /**/ / name"));

    // A lone CR eats the next character, so "\r*/" does not close.
    const char* unclosed[] = { "pass /* x", "pass /* /* */", "pass /* \r*/ name", "pass /*/", "pass /*\r" };
    for (const char* text : unclosed)
    {
        ShaderErrors errors;
        std::vector<Token> t = Scan(text, &errors);
        EXPECT_EQ(1u, t.size()) << text;
        EXPECT_EQ("Parse error: Block comment not closed (EOF in comment)", OnlyMessage(errors)) << text;
    }
}

TEST(ShaderScanner, ErrorEndsTheStreamForGood)
{
    ShaderErrors errors;
    Lumaform::SetShaderScanErrorSink(&errors);
    const std::string text = "pass /* open";
    Lumaform::BeginShaderScan(text.data(), (int)text.size());
    EXPECT_EQ(T_PASS, Lumaform::NextShaderToken());
    EXPECT_EQ(0, Lumaform::NextShaderToken());
    // Asking again after a failure yields 0 and adds no second message; the count at the end of
    // the test confirms this.
    EXPECT_EQ(0, Lumaform::NextShaderToken());
    Lumaform::EndShaderScan();
    EXPECT_EQ(0, Lumaform::NextShaderToken());

    // A new scan starts afresh in normal mode at line 1.
    const std::string next = "ZTest\n";
    Lumaform::BeginShaderScan(next.data(), (int)next.size());
    EXPECT_EQ(T_ZTEST, Lumaform::NextShaderToken());
    Lumaform::EndShaderScan();
    const std::string again = "always";
    Lumaform::BeginShaderScan(again.data(), (int)again.size());
    EXPECT_EQ(T_IDENTIFIER, Lumaform::NextShaderToken());
    // Scan is not used here, so the identifier's buffer has to be released by hand.
    delete[] lumaform_lval.sval;
    EXPECT_EQ(1, Lumaform::GetShaderScanLine());
    Lumaform::EndShaderScan();
    Lumaform::SetShaderScanErrorSink(nullptr);
    EXPECT_EQ(1u, errors.GetCount());
}

TEST(ShaderScanner, TextIsScannedByLengthNotByTerminator)
{
    // The array has no terminating zero, and a length of 4 must hide the " name" behind it.
    const char text[] = { 'p', 'a', 's', 's', ' ', 'n', 'a', 'm', 'e' };
    Lumaform::BeginShaderScan(text, 4);
    EXPECT_EQ(T_PASS, Lumaform::NextShaderToken());
    EXPECT_EQ(0, Lumaform::NextShaderToken());
    Lumaform::EndShaderScan();

    // A null text or a negative length counts as empty input, so the first token is already the
    // end.
    Lumaform::BeginShaderScan(nullptr, 10);
    EXPECT_EQ(0, Lumaform::NextShaderToken());
    Lumaform::EndShaderScan();
    Lumaform::BeginShaderScan("x", -5);
    EXPECT_EQ(0, Lumaform::NextShaderToken());
    Lumaform::EndShaderScan();
}
