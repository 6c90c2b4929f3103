/*
 * Feeds shader texts to Lumaform::ParseShader and checks the tree, its numeric state codes and the
 * reported messages. The Parse helper keeps a tree and its errors together, InPass wraps a pass
 * body in a small shader, and OnlyPass finds that pass again in the tree. Some results live
 * outside the tree: the keyword table, which tests clear before they count indices, and the
 * current shader name, which outlasts a failed parse. The later tests nest, cut and mutate texts
 * to check that a tree comes back exactly when no parse failure is reported.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Runtime/Shaders/lumaform/ParsedShader.h"
#include "Runtime/Shaders/lumaform/Private/ParsedShaderDump.h"
#include "Runtime/Shaders/lumaform/ShaderParser.h"
#include "Runtime/Shaders/lumaform/ShaderTags.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Base/ShaderErrors.h"
#include "Runtime/Shaders/Base/ShaderKeywords.h"

using Lumaform::ParserBasePass;
using Lumaform::ParserGrabPass;
using Lumaform::ParserPass;
using Lumaform::ParserUsePass;

namespace
{
// Tree and errors have to be read together. A null shader means the grammar gave up, but a
// non-null one may still come with errors, for example from a refused channel binding or an #error
// line.
struct Parsed
{
    std::unique_ptr<ParsedShader> shader;
    ShaderErrors errors;

    // "line: message" for every entry, warnings marked.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> out;
        for (const ShaderError& e : errors.GetErrors())
            out.push_back(std::to_string(e.line) + ": " + (e.warning ? "warning: " : "") + e.message);
        return out;
    }
};

// The length is passed along with the pointer, so a zero byte inside a fuzzed text does not
// shorten the input. The default kind 8 keeps sub-programs marked "gles ".
Parsed Parse(const std::string& text, int rendererKind = 8)
{
    Parsed p;
    p.shader = Lumaform::ParseShader(text.data(), (int)text.size(), rendererKind, p.errors);
    return p;
}

std::string InPass(const std::string& passBody)
{
    return "Shader \"T\" { SubShader { Pass { " + passBody + " } } }";
}

// The result refers into the tree owned by p, so p has to outlive it. Callers therefore keep the
// Parsed value in a local variable.
const ParserPass& OnlyPass(const Parsed& p)
{
    // ADD_FAILURE does not leave the function, so a wrong tree still needs something to return.
    // The static object gives a reference that stays valid after the call.
    static ParserPass empty;
    // The order matters: the null test comes before the first dereference, the sizes before the
    // indexing, and the type before the static_cast below, which checks nothing at run time.
    if (!p.shader || p.shader->subShaders.size() != 1 || p.shader->subShaders[0]->passes.size() != 1 ||
        p.shader->subShaders[0]->passes[0]->type != Lumaform::kParserPassNormal)
    {
        ADD_FAILURE() << "not one normal pass";
        return empty;
    }
    return static_cast<const ParserPass&>(*p.shader->subShaders[0]->passes[0]);
}

// The tree stores property names as indices, not as text. Looking the name up again yields the
// same index, so tests compare numbers. A ref of -1 means that a literal value is used instead of
// a property.
int Name(const char* name)
{
    FastPropertyName n;
    n.Init(name);
    return n.index;
}

// Tag ids ignore case, which is why tests may ask for "TRANSPARENT" where the shader text says
// "Transparent". Both the key and the value of a tag are such ids.
int Tag(const char* tag)
{
    return Lumaform::GetShaderTagID(tag);
}

bool IsParseFailure(const Parsed& p)
{
    for (const ShaderError& e : p.errors.GetErrors())
    {
        // The whole message is compared, not the "Parse error:" prefix. Scanner messages such as
        // "Parse error: #error not terminated" share that prefix and can accompany a finished
        // tree.
        if (e.message == "Parse error: syntax error" || e.message == "Parse error: memory exhausted")
            return true;
    }
    return false;
}
}

TEST(ShaderParser, MinimalShaderHasRootDefaults)
{
    Parsed p = Parse("Shader \"Simple/Name\" { SubShader { Pass { } } }");
    ASSERT_TRUE(p.shader);
    EXPECT_TRUE(p.errors.IsEmpty());
    EXPECT_EQ("Simple/Name", p.shader->name);
    EXPECT_EQ("Simple/Name", Lumaform::GetCurrentShaderName());
    EXPECT_TRUE(p.shader->fallbackName.empty());
    EXPECT_FALSE(p.shader->fallbackOff);

    const ParsedPassState& s = OnlyPass(p).state;
    EXPECT_EQ("", s.name);
    // These are the values a pass has when neither it nor an enclosing scope sets anything. The
    // RenderStateCommands cases build on them, since a command changes just its own fields.
    EXPECT_EQ(4, s.zTest);
    EXPECT_EQ(0, s.alphaTest);
    EXPECT_EQ(2, s.cullMode);
    EXPECT_TRUE(s.zWrite);
    EXPECT_FALSE(s.lighting);
    EXPECT_EQ(1, s.srcBlend);
    EXPECT_EQ(0, s.dstBlend);
    EXPECT_EQ(1, s.srcBlendAlpha);
    EXPECT_EQ(0, s.dstBlendAlpha);
    EXPECT_EQ(15, s.colorMask);
    EXPECT_EQ(-1, s.color.ref);
    EXPECT_FLOAT_EQ(1.0f, s.diffuse.a.val);
    // -1 is also what "Fog { Mode Global }" stores, so an explicit Global cannot be told apart
    // from no fog mode at all, whereas Off stores 0.
    EXPECT_EQ(-1, s.fogMode);
    // Fog values start out as references to properties and not as numbers. A literal in a Fog
    // block must therefore reset ref to -1 as well as set val.
    EXPECT_EQ(Name("vorna_FogStart"), s.fogStart.ref);
    EXPECT_EQ(Name("vorna_FogEnd"), s.fogEnd.ref);
    EXPECT_EQ(Name("vorna_FogDensity"), s.fogDensity.ref);
    EXPECT_EQ(Name("vorna_FogColor"), s.fogColor.ref);
    EXPECT_EQ(0u, s.channels.targetMask);
    EXPECT_TRUE(s.tags.empty());
    EXPECT_EQ(0, s.lod);
    EXPECT_TRUE(OnlyPass(p).stages.empty());
    // A slot stays null until a Program block fills it. That differs from a block whose
    // sub-programs were all skipped, which leaves an empty list.
    for (int i = 0; i < Lumaform::kParserProgramSlots; ++i)
        EXPECT_FALSE(OnlyPass(p).programs[i]);
}

TEST(ShaderParser, EngineDefaultShaderText)
{
    Parsed p = Parse("Shader \"Default\" {\tSubShader { Tags { \"ForceSupported\" = \"True\" } Pass{ Cull Off "
                     "SetTexture[_Dummy] { constantColor (1,0,1,1) combine constant }}}\t \n}");
    ASSERT_TRUE(p.shader) << ::testing::PrintToString(p.Messages());
    EXPECT_TRUE(p.errors.IsEmpty());
    EXPECT_EQ(Tag("True"), p.shader->subShaders.at(0)->tags.at(Tag("FORCESUPPORTED")));
    const ParserPass& pass = OnlyPass(p);
    EXPECT_EQ(0, pass.state.cullMode);
    ASSERT_EQ(1u, pass.stages.size());
    EXPECT_EQ(Name("_Dummy"), pass.stages[0].textureName);
    EXPECT_TRUE(pass.stages[0].hasConstantColor);
    EXPECT_FLOAT_EQ(1.0f, pass.stages[0].constantColor.r.val);
    EXPECT_FLOAT_EQ(0.0f, pass.stages[0].constantColor.g.val);
    // The top byte is scale 1 and the next is operand 2, constant. With no comma after combine,
    // the alpha word repeats the color word.
    EXPECT_EQ(0x01020000u, pass.stages[0].colorCombiner);
    EXPECT_EQ(0x01020000u, pass.stages[0].alphaCombiner);
}

TEST(ShaderParser, KeywordsIgnoreCase)
{
    // Keywords match in any case, on and off values included. Quoted names are a different matter:
    // the shader name keeps its spelling, while pass names are upper-cased.
    Parsed p = Parse("shader \"a\" { SUBSHADER { pASS { zwrite OFF cull FRONT } } fallBACK off }");
    ASSERT_TRUE(p.shader);
    EXPECT_FALSE(OnlyPass(p).state.zWrite);
    EXPECT_EQ(1, OnlyPass(p).state.cullMode);
    EXPECT_TRUE(p.shader->fallbackOff);
}

TEST(ShaderParser, Properties)
{
    Parsed p = Parse(
        "Shader \"P\" {\n"
        " Properties {\n"
        "  _Color (\"Main Color\", Color) = (1, 0.5, 0.5)\n"
        "  _Tint (\"Tint\", Color) = (0.1, 0.2, 0.3, 0.4)\n"
        "  _Shininess (\"Shininess\", Range (0.01, 1)) = 0.078125\n"
        "  _Amount (\"Amount\", Float) = -2.5\n"
        "  _AsVector (\"Float with vector\", Float) = (1, 2, 3, 4)\n"
        "  _Dir (\"Dir\", Vector) = (0, 1, 0)\n"
        "  _MainTex (\"Base\", 2D) = \"white\" { TexGen CubeNormal Matrix [_TexMatrix] 3D LightmapMode }\n"
        "  _Cube (\"Reflection\", Cube) = \"\" {}\n"
        "  _Plain (\"Plain\", RECT) = \"black\"\n"
        "  _Any (\"Any\", Any) = \"bump\"\n"
        "  _Last (\"Last\", Float) = 1\n"
        " }\n"
        " SubShader { Pass { } }\n"
        "}\n");
    ASSERT_TRUE(p.shader) << ::testing::PrintToString(p.Messages());
    const std::vector<ParsedProperty>& props = p.shader->properties;
    ASSERT_EQ(11u, props.size());

    struct Expect
    {
        const char* name;
        const char* description;
        int kind;
        float v[4];
    };
    // A missing fourth component becomes 1, for Vector as well as for Color. A range keeps its
    // default first and then its limits, so 0.078125 is followed by 0.01 and 1. The form of the
    // value decides the kind: _AsVector is declared Float, but its value in parentheses makes it
    // kVector.
    const Expect values[] = {
        { "_Color", "Main Color", ParsedProperty::kColor, { 1, 0.5f, 0.5f, 1 } },
        { "_Tint", "Tint", ParsedProperty::kColor, { 0.1f, 0.2f, 0.3f, 0.4f } },
        { "_Shininess", "Shininess", ParsedProperty::kRange, { 0.078125f, 0.01f, 1, 0 } },
        { "_Amount", "Amount", ParsedProperty::kFloat, { -2.5f, 0, 0, 0 } },
        { "_AsVector", "Float with vector", ParsedProperty::kVector, { 1, 2, 3, 4 } },
        { "_Dir", "Dir", ParsedProperty::kVector, { 0, 1, 0, 1 } },
    };
    for (size_t i = 0; i < sizeof(values) / sizeof(values[0]); ++i)
    {
        EXPECT_EQ(values[i].name, props[i].name);
        EXPECT_EQ(values[i].description, props[i].description);
        EXPECT_EQ(values[i].kind, props[i].kind) << values[i].name;
        for (int c = 0; c < 4; ++c)
            EXPECT_FLOAT_EQ(values[i].v[c], props[i].values[c]) << values[i].name << " " << c;
    }

    // The first six properties hold numbers and are checked by the loop, so the textures start at
    // index 6.
    const ParsedProperty& tex = props[6];
    EXPECT_EQ(ParsedProperty::kTexture, tex.kind);
    EXPECT_EQ("white", tex.texture.defaultName);
    EXPECT_EQ(2, tex.texture.dimension); // option dimensions change nothing
    EXPECT_EQ(5, tex.texture.texGenMode);
    EXPECT_EQ("_TexMatrix", tex.texture.matrixName);
    // Cube is dimension 4, RECT shares 2 with 2D, and Any is 5. An empty option block and a
    // missing one give the same defaults: texgen 0 and no matrix name.
    EXPECT_EQ(4, props[7].texture.dimension);
    EXPECT_EQ("", props[7].texture.defaultName);
    EXPECT_EQ(2, props[8].texture.dimension);
    EXPECT_EQ(5, props[9].texture.dimension);
    EXPECT_EQ(0, props[9].texture.texGenMode);
    EXPECT_EQ("", props[9].texture.matrixName);
    EXPECT_EQ(ParsedProperty::kFloat, props[10].kind);
}

TEST(ShaderParser, TexturePropertyWithoutBlockKeepsTextureWords)
{
    // After a texture default with no option block, the scanner still reads texture words, so
    // Color as the next property type is a syntax error, and so is Range below. A block, even an
    // empty one, ends that state: kRichShader has a Range right after a texture with a block.
    Parsed bad = Parse("Shader \"P\" { Properties { _A (\"a\", 2D) = \"white\" _C (\"c\", Color) = (1,1,1,1) } SubShader { Pass { } } }");
    EXPECT_FALSE(bad.shader);
    EXPECT_EQ(std::vector<std::string>({ "1: Parse error: syntax error" }), bad.Messages());

    Parsed range = Parse("Shader \"P\" { Properties { _A (\"a\", 2D) = \"white\" _R (\"r\", Range(0,1)) = 0 } SubShader { Pass { } } }");
    EXPECT_FALSE(range.shader);

    // Float, Cube and Vector are understood in either state, so these properties may follow a
    // texture that has no block.
    Parsed good = Parse("Shader \"P\" { Properties { _A (\"a\", 2D) = \"white\" _F (\"f\", Float) = 2 _B (\"b\", Cube) = \"x\" _V (\"v\", Vector) = (1,2,3,4) } SubShader { Pass { } } }");
    ASSERT_TRUE(good.shader);
    EXPECT_EQ(4u, good.shader->properties.size());
}

TEST(ShaderParser, RenderStateCommands)
{
    // The check is a function because the cases look at different fields. It runs on the state of
    // a freshly parsed shader, so no case sees what another one set.
    struct Case
    {
        const char* body;
        std::function<void(const ParsedPassState&)> check;
    };
    // Some results are less than obvious. AlphaTest Off resets the function but keeps the earlier
    // reference value 1. Blend with two factors copies them to alpha, and Blend Off restores One
    // Zero for both. LOD drops the fraction toward zero, so 200.9 gives 200 and -3.7 gives -3, and
    // a number too large for an int stops at 2147483647.
    const Case cases[] = {
        { "Cull Front", [](const ParsedPassState& s) { EXPECT_EQ(1, s.cullMode); } },
        { "Cull Back", [](const ParsedPassState& s) { EXPECT_EQ(2, s.cullMode); } },
        { "Cull Off", [](const ParsedPassState& s) { EXPECT_EQ(0, s.cullMode); } },
        { "ZTest Always", [](const ParsedPassState& s) { EXPECT_EQ(8, s.zTest); } },
        { "ZTest True", [](const ParsedPassState& s) { EXPECT_EQ(4, s.zTest); } },
        { "ZTest Off", [](const ParsedPassState& s) { EXPECT_EQ(0, s.zTest); } },
        { "ZWrite Off Lighting On SeparateSpecular True AlphaToMask On",
          [](const ParsedPassState& s) { EXPECT_FALSE(s.zWrite); EXPECT_TRUE(s.lighting); EXPECT_TRUE(s.separateSpecular); EXPECT_TRUE(s.alphaToMask); } },
        { "AlphaTest Greater 0.5",
          [](const ParsedPassState& s) { EXPECT_EQ(5, s.alphaTest); EXPECT_FLOAT_EQ(0.5f, s.alphaTestRef.val); EXPECT_EQ(-1, s.alphaTestRef.ref); } },
        { "AlphaTest GEqual [_Cutoff]",
          [](const ParsedPassState& s) { EXPECT_EQ(7, s.alphaTest); EXPECT_EQ(Name("_Cutoff"), s.alphaTestRef.ref); EXPECT_EQ(0.0f, s.alphaTestRef.val); } },
        { "AlphaTest Less 1 AlphaTest Off",
          [](const ParsedPassState& s) { EXPECT_EQ(0, s.alphaTest); EXPECT_FLOAT_EQ(1.0f, s.alphaTestRef.val); } },
        { "Blend SrcAlpha OneMinusSrcAlpha",
          [](const ParsedPassState& s) { EXPECT_EQ(5, s.srcBlend); EXPECT_EQ(10, s.dstBlend); EXPECT_EQ(5, s.srcBlendAlpha); EXPECT_EQ(10, s.dstBlendAlpha); } },
        { "Blend One ConstantColor",
          [](const ParsedPassState& s) { EXPECT_EQ(1, s.srcBlend); EXPECT_EQ(1, s.dstBlend); } },
        { "Blend DstColor Zero, One OneMinusDstAlpha",
          [](const ParsedPassState& s) { EXPECT_EQ(2, s.srcBlend); EXPECT_EQ(0, s.dstBlend); EXPECT_EQ(1, s.srcBlendAlpha); EXPECT_EQ(8, s.dstBlendAlpha); } },
        { "Blend SrcAlpha One Blend Off",
          [](const ParsedPassState& s) { EXPECT_EQ(1, s.srcBlend); EXPECT_EQ(0, s.dstBlend); EXPECT_EQ(1, s.srcBlendAlpha); EXPECT_EQ(0, s.dstBlendAlpha); } },
        { "BlendOp Max", [](const ParsedPassState& s) { EXPECT_EQ(4, s.blendOp); EXPECT_EQ(4, s.blendOpAlpha); } },
        { "BlendOp RevSub, Min", [](const ParsedPassState& s) { EXPECT_EQ(2, s.blendOp); EXPECT_EQ(3, s.blendOpAlpha); } },
        { "ColorMask RGB", [](const ParsedPassState& s) { EXPECT_EQ(14, s.colorMask); } },
        { "ColorMask 0", [](const ParsedPassState& s) { EXPECT_EQ(0, s.colorMask); } },
        { "ColorMaterial AmbientAndDiffuse", [](const ParsedPassState& s) { EXPECT_EQ(2, s.colorMaterial); } },
        { "ColorMaterial Emission", [](const ParsedPassState& s) { EXPECT_EQ(1, s.colorMaterial); } },
        { "Offset -1, -2.5", [](const ParsedPassState& s) { EXPECT_FLOAT_EQ(-1.0f, s.offsetFactor); EXPECT_FLOAT_EQ(-2.5f, s.offsetUnits); } },
        { "LOD 200.9", [](const ParsedPassState& s) { EXPECT_EQ(200, s.lod); } },
        { "LOD -3.7", [](const ParsedPassState& s) { EXPECT_EQ(-3, s.lod); } },
        { "LOD 99999999999999999999999", [](const ParsedPassState& s) { EXPECT_EQ(2147483647, s.lod); } },
        { "Name \"Base\"", [](const ParsedPassState& s) { EXPECT_EQ("BASE", s.name); } },
        { "Color (1, 0.5, [_X])",
          [](const ParsedPassState& s) {
              EXPECT_FLOAT_EQ(0.5f, s.color.g.val);
              // A single component may be a property reference while its neighbours are literals.
              // The ref of the whole color then stays -1, because it is set just for the form
              // "Color [_Color]".
              EXPECT_EQ(Name("_X"), s.color.b.ref);
              EXPECT_FLOAT_EQ(1.0f, s.color.a.val);
              EXPECT_EQ(-1, s.color.ref);
          } },
        { "Color [_Color]",
          [](const ParsedPassState& s) { EXPECT_EQ(Name("_Color"), s.color.ref); EXPECT_EQ(-1, s.color.r.ref); EXPECT_EQ(0.0f, s.color.a.val); } },
        { "Material { Diffuse [_Color] Ambient (1,1,1,1) Specular (0.5,0.5,0.5,1) Emission [_Emit] Shininess [_Shin] }",
          [](const ParsedPassState& s) {
              EXPECT_EQ(Name("_Color"), s.diffuse.ref);
              EXPECT_FLOAT_EQ(1.0f, s.ambient.r.val);
              EXPECT_FLOAT_EQ(0.5f, s.specular.g.val);
              EXPECT_EQ(Name("_Emit"), s.emission.ref);
              EXPECT_EQ(Name("_Shin"), s.shininess.ref);
          } },
        { "Fog { Mode Exp2 Density 0.25 Color (1,0,0,1) Range 1, [_End] }",
          [](const ParsedPassState& s) {
              EXPECT_EQ(3, s.fogMode);
              EXPECT_FLOAT_EQ(0.25f, s.fogDensity.val);
              // The literal has to clear the default reference to vorna_FogDensity. If ref kept
              // its old index, the value would still point at the property.
              EXPECT_EQ(-1, s.fogDensity.ref);
              EXPECT_FLOAT_EQ(1.0f, s.fogColor.r.val);
              EXPECT_EQ(-1, s.fogColor.ref);
              EXPECT_FLOAT_EQ(1.0f, s.fogStart.val);
              EXPECT_EQ(Name("_End"), s.fogEnd.ref);
          } },
        { "Fog { Mode Off }", [](const ParsedPassState& s) { EXPECT_EQ(0, s.fogMode); EXPECT_EQ(Name("vorna_FogColor"), s.fogColor.ref); } },
        { "Fog { Mode Global } Fog { }", [](const ParsedPassState& s) { EXPECT_EQ(-1, s.fogMode); } },
        { "Tags { \"LightMode\" = \"ShadowCaster\" A = B a = C }",
          [](const ParsedPassState& s) {
              // Three entries give two tags, because A and a share one id and the later entry of a
              // block wins. Across blocks it is the other way round: in the next case the first
              // block has set A to B, and the second cannot change it.
              ASSERT_EQ(2u, s.tags.size());
              EXPECT_EQ(Tag("SHADOWCASTER"), s.tags.at(Tag("LIGHTMODE")));
              EXPECT_EQ(Tag("C"), s.tags.at(Tag("A")));
          } },
        { "Tags { A = B } Tags { A = C }", [](const ParsedPassState& s) { EXPECT_EQ(Tag("B"), s.tags.at(Tag("A"))); } },
        { "BindChannels { Bind \"Vertex\", vertex Bind \"texcoord\", texcoord0 Bind \"tangent\", texcoord2 Bind \"Color\", color }",
          [](const ParsedPassState& s) {
              // Targets are 1, 5, 7 and 2, which makes 0xA6, and sources are 0, 3, 5 and 2, which
              // makes 0x2D. The two masks use different numbering: the vertex is source 0 but
              // target 1, and texcoord2 is target 7, fed here by source 5.
              EXPECT_EQ((1u << 1) | (1u << 5) | (1u << 7) | (1u << 2), s.channels.targetMask);
              EXPECT_EQ((1u << 0) | (1u << 3) | (1u << 5) | (1u << 2), s.channels.sourceMask);
              EXPECT_EQ(5, s.channels.source[7]);
          } },
    };
    for (const Case& c : cases)
    {
        Parsed p = Parse(InPass(c.body));
        ASSERT_TRUE(p.shader) << c.body << " " << ::testing::PrintToString(p.Messages());
        EXPECT_TRUE(p.errors.IsEmpty()) << c.body;
        // The checks inside the lambdas do not print the command they belong to. The trace adds it
        // to their failure messages.
        SCOPED_TRACE(c.body);
        c.check(OnlyPass(p).state);
    }
}

TEST(ShaderParser, MalformedStateCommandsFail)
{
    // Most bodies lack an operand or use a word from another command. A tag pair must have both
    // sides quoted or both bare, so A = "B" fails. A color needs three or four components, and
    // BindChannels needs at least one Bind, although an empty Fog block is allowed.
    const char* bodies[] = {
        "ColorMask Off", "ZTest Foo", "Cull Less", "Blend One", "BlendOp", "AlphaTest Greater", "Offset 1",
        "Fog Off", "Fog { Mode 1 }", "Lighting Maybe", "Color (1, 2)", "LOD", "Name Base", "Tags { A = \"B\" }",
        "BindChannels { }", "Material { Diffuse }", "Color (1, 1, 1, 1, 1)",
    };
    for (const char* body : bodies)
    {
        Parsed p = Parse(InPass(body));
        EXPECT_FALSE(p.shader) << body;
        // A null tree alone would not say why, so the message is checked as well.
        EXPECT_TRUE(IsParseFailure(p)) << body;
    }
}

TEST(ShaderParser, ChannelBindingErrorsDoNotStopTheParse)
{
    Parsed p = Parse(InPass("BindChannels { Bind \"Normal\", color Bind \"bogus\", normal Bind \"normal\", normal }"));
    ASSERT_TRUE(p.shader);
    // The messages do not come in text order: the pair 1 to 2 stands first in the text but second
    // here. The unknown name "bogus" turns into source -1, which the validity rule then refuses.
    EXPECT_EQ(std::vector<std::string>({ "0: Invalid channel binding (-1 to 3)", "0: Invalid channel binding (1 to 2)" }), p.Messages());
    EXPECT_TRUE(p.errors.HasErrors());
    // The refused attempt to bind target 3 does not block it. The last Bind is valid and fills it
    // from source 1.
    EXPECT_EQ(1u << 3, OnlyPass(p).state.channels.targetMask);
    EXPECT_EQ(1, OnlyPass(p).state.channels.source[3]);
}

TEST(ShaderParser, ScopesAndTheStateStack)
{
    // A scope starts with a copy of the state around it and drops its own changes at the closing
    // brace. The text mixes commands before, between and inside passes to show both directions.
    Parsed p = Parse(
        "Shader \"S\" {\n"
        " Category {\n"
        "  ZWrite Off\n"
        "  Tags { \"Queue\" = \"Transparent\" }\n"
        "  SubShader {\n"
        "   Tags { \"Queue\" = \"Geometry\" \"RenderType\" = \"Opaque\" }\n"
        "   LOD 300\n"
        "   Pass { Cull Off }\n"
        "   Blend One One\n"
        "   Pass { Name \"second\" }\n"
        "  }\n"
        " }\n"
        " SubShader { Pass { } }\n"
        "}\n");
    ASSERT_TRUE(p.shader) << ::testing::PrintToString(p.Messages());
    ASSERT_EQ(2u, p.shader->subShaders.size());
    const ParsedSubShader& first = *p.shader->subShaders[0];
    EXPECT_EQ(300, first.lod);
    // The outer scope wins for tags: Category has already set Queue, so the SubShader's Geometry
    // is ignored. RenderType is new and is added.
    EXPECT_EQ(Tag("TRANSPARENT"), first.tags.at(Tag("QUEUE")));
    EXPECT_EQ(Tag("Opaque"), first.tags.at(Tag("RenderType")));
    ASSERT_EQ(2u, first.passes.size());
    const ParsedPassState& a = static_cast<const ParserPass&>(*first.passes[0]).state;
    const ParsedPassState& b = static_cast<const ParserPass&>(*first.passes[1]).state;
    EXPECT_FALSE(a.zWrite);
    EXPECT_EQ(0, a.cullMode);
    // State is taken when a pass is read. Blend One One comes after the first pass, so that one
    // keeps destination 0 and the second gets 1.
    EXPECT_EQ(0, a.dstBlend);
    EXPECT_FALSE(b.zWrite);
    // The first pass's Cull Off ended with that pass, so the second is back at the default 2,
    // while ZWrite Off from the Category still holds.
    EXPECT_EQ(2, b.cullMode);
    EXPECT_EQ(1, b.dstBlend);
    EXPECT_EQ("SECOND", b.name);
    EXPECT_EQ(300, b.lod);
    EXPECT_EQ(Tag("Transparent"), b.tags.at(Tag("Queue")));

    // The second SubShader stands outside the Category, so ZWrite and the tags must be back at
    // their defaults once the Category closes.
    const ParserPass& later = static_cast<const ParserPass&>(*p.shader->subShaders[1]->passes[0]);
    EXPECT_TRUE(later.state.zWrite);
    EXPECT_TRUE(later.state.tags.empty());
    EXPECT_TRUE(p.shader->subShaders[1]->tags.empty());
}

TEST(ShaderParser, StructuralSyntaxErrorsWithLines)
{
    struct Case
    {
        const char* text;
        int line;
    };
    const Case cases[] = {
        { "Shader \"x\" {\nSubShader {\n Tags { }\n}\n}", 4 },
        { "Shader \"x\" {\nSubShader {\n Pass {\n SetTexture [_A]\n ZWrite Off }\n}\n}", 5 },
        { "Shader \"x\" {\nSubShader {\n Pass { }\n\n Cull Off\n}\n}", 6 },
        { "Shader \"x\" { SubShader { Pass { } } }\n\n}", 3 },
        { "Shader \"x\" { SubShader { Pass { } } } Shader \"y\" { }", 1 },
        { "", 1 },
        { "Shader x { }", 1 },
        { "Shader \"x\" { Properties { } Properties { } }", 1 },
        { "Shader \"x\" { Fallback \"a\" Properties { } }", 1 },
        { "Shader \"x\" {\n SubShader { Pass { } }\n", 3 },
        { "Shader \"x\" {\n#line 40\n SubShader { Pass { Cull Never } }\n}", 40 },
        { "Shader \"x\" { SubShader { Pass { } } SubShader { } }", 1 },
        { "Shader \"x\" { SubShader { Pass { Program \"vp\" { SubProgram \"gles \" { Bind \"v\" Foo } } } } }", 1 },
    };
    for (const Case& c : cases)
    {
        Parsed p = Parse(c.text);
        EXPECT_FALSE(p.shader) << c.text;
        // The list has to hold exactly one entry, which shows that parsing stops at the first
        // syntax error and does not try to recover.
        EXPECT_EQ(std::vector<std::string>({ std::to_string(c.line) + ": Parse error: syntax error" }), p.Messages()) << c.text;
    }
}

TEST(ShaderParser, PassKinds)
{
    Parsed p = Parse(
        "Shader \"K\" { SubShader {\n"
        " UsePass \"Other/BASE\"\n"
        " GrabPass { \"_GrabTex\" Name \"grab\" Tags { A = B } Tags { A = C D = E } }\n"
        " GrabPass { }\n"
        " Pass { Name \"Last\" }\n"
        "} }");
    ASSERT_TRUE(p.shader) << ::testing::PrintToString(p.Messages());
    const ParsedSubShader& sub = *p.shader->subShaders.at(0);
    ASSERT_EQ(4u, sub.passes.size());
    // The type is asserted before each cast, because a static_cast to the wrong pass class would
    // read memory that does not belong to it.
    ASSERT_EQ(Lumaform::kParserPassUse, sub.passes[0]->type);
    EXPECT_EQ("Other/BASE", static_cast<const ParserUsePass&>(*sub.passes[0]).passName);
    ASSERT_EQ(Lumaform::kParserPassGrab, sub.passes[1]->type);
    const ParserGrabPass& grab = static_cast<const ParserGrabPass&>(*sub.passes[1]);
    // Names given to a pass are upper-cased, whereas the texture name and the path in UsePass keep
    // their spelling.
    EXPECT_EQ("GRAB", grab.name);
    EXPECT_EQ("_GrabTex", grab.textureName);
    // As in a normal pass, the first Tags block keeps its value for A. The second block still
    // contributes D.
    EXPECT_EQ(Tag("B"), grab.tags.at(Tag("A")));
    EXPECT_EQ(Tag("E"), grab.tags.at(Tag("D")));
    const ParserGrabPass& bare = static_cast<const ParserGrabPass&>(*sub.passes[2]);
    EXPECT_EQ("", bare.name);
    EXPECT_EQ("", bare.textureName);
    EXPECT_EQ(Lumaform::kParserPassNormal, sub.passes[3]->type);
    EXPECT_EQ("LAST", static_cast<const ParserPass&>(*sub.passes[3]).state.name);
}

TEST(ShaderParser, FallbackAndDependencies)
{
    // The number after the fallback name is accepted and does not become part of the name.
    // Dependencies may stand before or after a SubShader and are kept in text order with their
    // case unchanged.
    Parsed p = Parse("Shader \"F\" { Fallback \"VertexLit\", 2 Dependency \"BaseShader\" = \"Other/Base\" "
                     "SubShader { Pass { } } Dependency \"Add\" = \"X\" }");
    ASSERT_TRUE(p.shader);
    EXPECT_EQ("VertexLit", p.shader->fallbackName);
    EXPECT_FALSE(p.shader->fallbackOff);
    ASSERT_EQ(2u, p.shader->dependencies.size());
    EXPECT_EQ(std::make_pair(std::string("BaseShader"), std::string("Other/Base")), p.shader->dependencies[0]);
    EXPECT_EQ("Add", p.shader->dependencies[1].first);

    // A shader with no SubShader is valid. Off is recorded in its own flag, so an empty
    // fallbackName alone does not mean that the fallback was turned off.
    Parsed off = Parse("Shader \"F\" { Fallback Off }");
    ASSERT_TRUE(off.shader);
    EXPECT_TRUE(off.shader->fallbackOff);
    EXPECT_TRUE(off.shader->fallbackName.empty());
    EXPECT_TRUE(off.shader->subShaders.empty());

    // Repeated Fallback statements overwrite each other, unlike repeated Tags blocks.
    Parsed last = Parse("Shader \"F\" { Fallback \"A\" Fallback \"B\" }");
    ASSERT_TRUE(last.shader);
    EXPECT_EQ("B", last.shader->fallbackName);
}

TEST(ShaderParser, TextureStagesAndCombinerWords)
{
    struct Case
    {
        const char* combine;
        uint32_t color;
        uint32_t alpha;
    };
    // A word holds scale, first operand, operation and second operand, one byte each from the top.
    // Operands are previous 0, texture 1, constant 2 and primary 3, plus 4 for alpha and 8 for
    // "one -". So "one - primary alpha" is 3 + 4 + 8 = 0x0F. Three-operand forms put the middle
    // operand into the operation byte: lerp(texture alpha) is 0x80 + 5 = 0x85, and multiply-add by
    // primary is 0xA0 + 3 = 0xA3.
    const Case cases[] = {
        { "texture", 0x01010000, 0x01010000 },
        { "texture * primary", 0x01010103, 0x01010103 },
        { "texture + previous", 0x01010200, 0x01010200 },
        { "texture +- previous", 0x01010300, 0x01010300 },
        { "texture - constant", 0x01010402, 0x01010402 },
        { "texture dot3 primary", 0x01010603, 0x01010603 },
        { "texture dot3rgba primary", 0x01010703, 0x01010703 },
        { "texture lerp(constant) previous", 0x01018200, 0x01018200 },
        { "texture lerp (texture alpha) previous", 0x01018500, 0x01018500 },
        { "texture * primary + previous", 0x0101A300, 0x0101A300 },
        { "texture * primary + - previous", 0x0101C300, 0x0101C300 },
        { "texture * primary - previous", 0x0101E300, 0x0101E300 },
        { "texture * one - texture alpha + previous", 0x0101AD00, 0x0101AD00 },
        { "one - texture * primary", 0x01090103, 0x01090103 },
        { "previous alpha quad", 0x04040000, 0x04040000 },
        { "texture * primary DOUBLE, texture", 0x02010103, 0x01050004 },
        { "previous, previous * texture alpha", 0x01000000, 0x01040105 },
        { "constant, one - primary alpha Quad", 0x01020000, 0x040F0004 },
    };
    for (const Case& c : cases)
    {
        Parsed p = Parse(InPass(std::string("SetTexture [_MainTex] { combine ") + c.combine + " }"));
        ASSERT_TRUE(p.shader) << c.combine << " " << ::testing::PrintToString(p.Messages());
        ASSERT_EQ(1u, OnlyPass(p).stages.size());
        const ParsedTextureStage& st = OnlyPass(p).stages[0];
        // The words differ just where a comma gives alpha its own expression. There each operand
        // gets the alpha bit even if the text omits it, so plain texture becomes 0x05, and an
        // absent second operand is stored as 4.
        EXPECT_EQ(c.color, st.colorCombiner) << std::hex << c.combine;
        EXPECT_EQ(c.alpha, st.alphaCombiner) << std::hex << c.combine;
    }

    Parsed p = Parse(InPass("SetTexture [_MainTex] SetTexture [_Detail] { constantColor (1,0,1,1) combine constant matrix [_Mat] } "
                            "SetTexture [_Third] { ConstantColor [_Tint] }"));
    ASSERT_TRUE(p.shader) << ::testing::PrintToString(p.Messages());
    const std::vector<ParsedTextureStage>& stages = OnlyPass(p).stages;
    ASSERT_EQ(3u, stages.size());
    EXPECT_EQ(Name("_MainTex"), stages[0].textureName);
    EXPECT_EQ(0x01010000u, stages[0].colorCombiner);
    // A stage without a block gets texture for both words, but its alpha word carries the alpha
    // bits that an explicit "combine texture" would leave out.
    EXPECT_EQ(0x01050004u, stages[0].alphaCombiner);
    EXPECT_EQ(-1, stages[0].matrixName);
    EXPECT_FALSE(stages[0].hasConstantColor);
    EXPECT_EQ(Name("_Detail"), stages[1].textureName);
    EXPECT_EQ(Name("_Mat"), stages[1].matrixName);
    EXPECT_TRUE(stages[1].hasConstantColor);
    EXPECT_FLOAT_EQ(1.0f, stages[1].constantColor.b.val);
    EXPECT_EQ(0x01020000u, stages[1].colorCombiner);
    EXPECT_EQ(Name("_Tint"), stages[2].constantColor.ref);

    // "previous alpha" is recognised with one space between the words, not with two. The next
    // lines show that lerp takes no "one -" operand, that combine needs an operand, and that the
    // texture name needs its brackets.
    EXPECT_FALSE(Parse(InPass("SetTexture [_A] { combine previous  alpha }")).shader);
    EXPECT_FALSE(Parse(InPass("SetTexture [_A] { combine texture lerp(one - texture) previous }")).shader);
    EXPECT_FALSE(Parse(InPass("SetTexture [_A] { combine }")).shader);
    EXPECT_FALSE(Parse(InPass("SetTexture _A")).shader);
}

namespace
{
// Both renderers read this same text. The opengl sub-program comes first and has a keyword and a
// parameter of its own, so anything leaking from a skipped one would show in the gles result.
const char* const kProgramShader =
    "Shader \"Prog\" { SubShader { Pass {\n"
    " Program \"vp\" {\n"
    "  SubProgram \"opengl \" {\n"
    "   Keywords { \"KW_SKIPPED\" }\n"
    "   Vector 0 [_OnlyInOpenGL]\n"
    "   \"!!ARBvp1.0 text\"\n"
    "  }\n"
    "  SubProgram \"gles \" {\n"
    "   Keywords { \"SPOT\" \"KW_KEPT\" }\n"
    "   Bind \"vertex\" Vertex\n"
    "   Bind \"normal\" Normal\n"
    "   Bind \"bogus\" texcoord0\n"
    "   \"first text\"\n"
    "   \"!!GLES vertex text\"\n"
    "   Vector 0 [_Color]\n"
    "   Float 4 [_Shininess]\n"
    "   Matrix 5 [_M]\n"
    "   Matrix 9 [_N] 3\n"
    "   ConstBuffer \"$Globals\" 64\n"
    "   Vector 1 [_InCB]\n"
    "   Matrix 2 [_MInCB] 2\n"
    "   BindCB \"$Globals\" 0\n"
    "   SetTexture 0 [_MainTex] 2D\n"
    "   SetTexture [_Bump] 2D\n"
    "   SetTexture 5 [_Cube] CUBE\n"
    "  }\n"
    " }\n"
    " Program \"fp\" { SubProgram { \"fragment\" } }\n"
    "} } }\n";
}

TEST(ShaderParser, ProgramsKeepTheSubProgramsOfTheRenderer)
{
    // The indices below count from the built-in keywords, so names registered by earlier tests
    // have to be removed first.
    CleanupShaderKeywords();
    Parsed gles = Parse(kProgramShader, 8);
    ASSERT_TRUE(gles.shader) << ::testing::PrintToString(gles.Messages());
    EXPECT_TRUE(gles.errors.IsEmpty());
    // The skipped sub-program recorded nothing, not even its keyword.
    EXPECT_EQ(19, GetShaderKeywordIndex("KW_KEPT"));
    // Asking for an unknown name registers it, so this line is what gives KW_SKIPPED index 20. It
    // has to come after the KW_KEPT line, and the opengl parse below relies on the result.
    EXPECT_EQ(20, GetShaderKeywordIndex("KW_SKIPPED"));

    const ParserPass& pass = OnlyPass(gles);
    EXPECT_FALSE(pass.programs[0]);
    ASSERT_TRUE(pass.programs[1]);
    ASSERT_EQ(1u, pass.programs[1]->size());
    const ParsedSubProgram& sp = *(*pass.programs[1])[0];
    // Two strings stand in the sub-program, and the later one replaces the earlier.
    EXPECT_EQ("!!GLES vertex text", sp.programText);
    EXPECT_EQ((1u << 0) | (1u << 19), sp.keywords.GetWord(0));
    // Bind inside a sub-program is not checked: "bogus" claims target 5 with source -1 and reports
    // nothing. The same name in BindChannels would be an error.
    EXPECT_EQ((1u << 1) | (1u << 3) | (1u << 5), sp.channels.targetMask);
    EXPECT_EQ((1u << 0) | (1u << 1), sp.channels.sourceMask);
    EXPECT_EQ(-1, sp.channels.source[5]);
    // The two vectors before ConstBuffer belong to the program, and _InCB after it goes into the
    // buffer. Vector stores dimension 4 and Float stores 1.
    ASSERT_EQ(2u, sp.vectorParams.size());
    EXPECT_EQ("_Color", sp.vectorParams[0].name);
    EXPECT_EQ(4, sp.vectorParams[0].dim);
    EXPECT_EQ(4, sp.vectorParams[1].index);
    EXPECT_EQ(1, sp.vectorParams[1].dim);
    ASSERT_EQ(2u, sp.matrixParams.size());
    // A matrix has 4 rows unless a number follows its name, as in "Matrix 9 [_N] 3".
    EXPECT_EQ(4, sp.matrixParams[0].rows);
    EXPECT_EQ(3, sp.matrixParams[1].rows);
    EXPECT_EQ(9, sp.matrixParams[1].index);
    ASSERT_EQ(1u, sp.constantBuffers.size());
    EXPECT_EQ("$Globals", sp.constantBuffers[0].name);
    EXPECT_EQ(64, sp.constantBuffers[0].size);
    EXPECT_EQ("_InCB", sp.constantBuffers[0].vectorParams.at(0).name);
    EXPECT_EQ(2, sp.constantBuffers[0].matrixParams.at(0).rows);
    EXPECT_EQ(0, sp.constantBufferBindings.at(0).index);
    ASSERT_EQ(3u, sp.textureParams.size());
    EXPECT_EQ(0, sp.textureParams[0].index);
    EXPECT_EQ("_Bump", sp.textureParams[1].name);
    // _Bump gives no index in the text and takes 1, the next one after _MainTex at 0.
    EXPECT_EQ(1, sp.textureParams[1].index);
    EXPECT_EQ(5, sp.textureParams[2].index);
    EXPECT_EQ(4, sp.textureParams[2].dim);
    ASSERT_TRUE(pass.programs[2]);
    ASSERT_EQ(1u, pass.programs[2]->size());
    // A sub-program with no device string is kept without regard to the renderer. The kind 5 parse
    // below still finds this one.
    EXPECT_EQ("fragment", (*pass.programs[2])[0]->programText);

    Parsed gl = Parse(kProgramShader, 0);
    ASSERT_TRUE(gl.shader);
    const ParserPass& glPass = OnlyPass(gl);
    ASSERT_EQ(1u, glPass.programs[1]->size());
    EXPECT_EQ("!!ARBvp1.0 text", (*glPass.programs[1])[0]->programText);
    EXPECT_EQ("_OnlyInOpenGL", (*glPass.programs[1])[0]->vectorParams.at(0).name);
    // Index 20 dates from the lookup after the first parse. Clearing the table between the two
    // parses would change it.
    EXPECT_EQ(1u << 20, (*glPass.programs[1])[0]->keywords.GetWord(0));

    // A kind that keeps nothing still has its (empty) list.
    Parsed none = Parse(kProgramShader, 5);
    ASSERT_TRUE(none.shader);
    // Both assertions matter, because the next line dereferences the pointer that this one proves
    // to be set.
    ASSERT_TRUE(OnlyPass(none).programs[1]);
    EXPECT_TRUE(OnlyPass(none).programs[1]->empty());
    EXPECT_EQ(1u, OnlyPass(none).programs[2]->size());
    CleanupShaderKeywords();
}

TEST(ShaderParser, ProgramKindErrorsAreReportedAndParsingGoesOn)
{
    Parsed p = Parse(
        "Shader \"E\" { SubShader { Pass {\n"
        " Program \"xx\" { SubProgram { \"a\" } }\n"
        " Program \"vp\" { SubProgram { \"first\" } }\n"
        " Program \"vp\" { SubProgram { \"second\" } SubProgram { \"third\" } }\n"
        "} } }");
    ASSERT_TRUE(p.shader);
    // An unknown kind gets a general message and a repeated one names the kind. Neither stops the
    // parse, so the tree still comes back.
    EXPECT_EQ(std::vector<std::string>({ "2: Shader program had errors", "4: Shader program of type 'vp' already exists" }),
              p.Messages());
    const ParserPass& pass = OnlyPass(p);
    ASSERT_TRUE(pass.programs[1]);
    // The repeated block replaces the whole list and does not extend it: "first" is gone, and both
    // sub-programs of the later block are there.
    ASSERT_EQ(2u, pass.programs[1]->size());
    EXPECT_EQ("second", (*pass.programs[1])[0]->programText);
    EXPECT_FALSE(pass.programs[2]);

    // A program outside a pass is dropped when the next pass starts.
    Parsed outside = Parse("Shader \"E\" { SubShader { Program \"fp\" { SubProgram { \"x\" } } Pass { } } }");
    ASSERT_TRUE(outside.shader);
    EXPECT_FALSE(OnlyPass(outside).programs[2]);
}

TEST(ShaderParser, DiagnosticDirectives)
{
    Parsed warned = Parse("Shader \"D\" {\n#warning careful\n SubShader { Pass { } } }");
    ASSERT_TRUE(warned.shader);
    EXPECT_EQ(std::vector<std::string>({ "2: warning: careful" }), warned.Messages());
    EXPECT_FALSE(warned.errors.HasErrors());

    Parsed failed = Parse("Shader \"D\" {\n#error broken\n SubShader { Pass { } } }");
    ASSERT_TRUE(failed.shader);
    EXPECT_EQ(std::vector<std::string>({ "2: broken" }), failed.Messages());
    EXPECT_TRUE(failed.errors.HasErrors());

    // A bare #warning with no text counts as unterminated and ends the input there. The shader's
    // closing brace is then not read, which explains the second message.
    Parsed unterminated = Parse("Shader \"D\" {\n SubShader { Pass { } }\n#warning\n}");
    EXPECT_FALSE(unterminated.shader);
    EXPECT_EQ(std::vector<std::string>({ "3: Parse error: #warning not terminated", "3: Parse error: syntax error" }),
              unterminated.Messages());

    // The directive ends the token stream, even when the shader was complete.
    Parsed complete = Parse("Shader \"D\" { SubShader { Pass { } } }\n#error\n");
    EXPECT_TRUE(complete.shader);
    EXPECT_EQ(std::vector<std::string>({ "2: Parse error: #error not terminated" }), complete.Messages());
}

TEST(ShaderParser, ScannerErrorsEndTheInput)
{
    Parsed open = Parse("Shader \"C\" {\n SubShader { /* open\n Pass { } } }");
    EXPECT_FALSE(open.shader);
    EXPECT_EQ(std::vector<std::string>({ "3: Parse error: Block comment not closed (EOF in comment)", "3: Parse error: syntax error" }),
              open.Messages());

    // The directive has no newline after its number. The shader was already complete, so the
    // scanner error stands alone and the tree survives.
    Parsed line = Parse("Shader \"C\" { SubShader { Pass { } } }\n#line 5");
    EXPECT_TRUE(line.shader);
    EXPECT_EQ(std::vector<std::string>({ "2: Parse error: EOF in #LINE directive" }), line.Messages());

    // Comments nest, so the first closing mark ends the inner comment. Without nesting, the rest
    // of the outer one would be read as shader code and fail.
    Parsed nested = Parse("Shader \"C\" { /* a /* b */ c */ SubShader { Pass { } } }");
    EXPECT_TRUE(nested.shader);
    EXPECT_TRUE(nested.errors.IsEmpty());
}

TEST(ShaderParser, DeepNestingExhaustsTheStacksWithoutCrashing)
{
    std::string text = "Shader \"Deep\" { ";
    // The open scopes pile up on the parser's stacks until their limit is reached, and this has to
    // end in an ordinary error message. The text is also unfinished, but the limit is hit first,
    // so that is the one error reported.
    for (int i = 0; i < 5000; ++i)
        text += "Category { ";
    Parsed p = Parse(text);
    EXPECT_FALSE(p.shader);
    EXPECT_EQ(std::vector<std::string>({ "1: Parse error: memory exhausted" }), p.Messages());

    std::string ok = "Shader \"Deep\" {\n";
    // 500 levels must still fit, so the limit has to lie above this depth and below 5000. Each
    // level also pushes a copy of the state, and ZWrite Off must reach the innermost pass.
    for (int i = 0; i < 500; ++i)
        ok += "Category { ZWrite Off ";
    ok += "SubShader { Pass { } }";
    for (int i = 0; i < 500; ++i)
        ok += " }";
    ok += " }";
    Parsed deep = Parse(ok);
    ASSERT_TRUE(deep.shader) << ::testing::PrintToString(deep.Messages());
    EXPECT_FALSE(OnlyPass(deep).state.zWrite);
}

TEST(ShaderParser, AbandonedParseLeavesNothingBehind)
{
    const std::string good =
        "Shader \"Good\" { Properties { _A (\"a\", 2D) = \"white\" {} }\n"
        " SubShader { Tags { Queue = Geometry } Pass { ZWrite Off SetTexture [_A] { combine texture } } } }";
    Parsed before = Parse(good);
    ASSERT_TRUE(before.shader);
    // The dump covers the whole tree in one string, which makes it a simple measure of whether the
    // same text still gives the same result later.
    const std::string dump = Lumaform::DumpParsedShader(*before.shader);

    // Each text breaks off inside a different construct: a texture stage, a keyword list, a tag
    // block, a bind list, a fog mode, texture options or a comment. Open scopes, half-built
    // objects or a scanner still in a special word mode would be carried into the next parse if
    // they were not reset.
    const char* broken[] = {
        "Shader \"B1\" { Category { Cull Off SubShader { Pass { SetTexture [_A] { combine texture ZWrite",
        "Shader \"B2\" { SubShader { Pass { Program \"vp\" { SubProgram \"gles \" { Keywords { \"K\"",
        "Shader \"B3\" { SubShader { GrabPass { Tags { A = B ",
        "Shader \"B4\" { SubShader { Pass { BindChannels { Bind \"vertex\", vertex Bind",
        "Shader \"B5\" { SubShader { Pass { Material { Diffuse (1,1,1,1) Fog { Mode",
        "Shader \"B6\" { Properties { _T (\"t\", 2D) = \"w\" { TexGen",
        "Shader \"B7\" { SubShader { Pass { ColorMaterial ",
        "Shader \"B8\" { SubShader { Pass { } } /* } ",
    };
    for (const char* text : broken)
    {
        Parsed p = Parse(text);
        EXPECT_FALSE(p.shader) << text;
        EXPECT_TRUE(IsParseFailure(p)) << text;
    }
    // The name is kept even when the parse fails, so it is still that of the last broken text.
    EXPECT_EQ("B8", Lumaform::GetCurrentShaderName());

    Parsed after = Parse(good);
    ASSERT_TRUE(after.shader);
    EXPECT_TRUE(after.errors.IsEmpty());
    EXPECT_EQ(dump, Lumaform::DumpParsedShader(*after.shader));
    EXPECT_EQ("Good", Lumaform::GetCurrentShaderName());
}

TEST(ShaderParser, CurrentShaderNameIsSetBeforeALaterError)
{
    // The name is stored as soon as it is read, so an error further on in the text can still be
    // tied to a shader. The second text has no name, and the result is an empty string and not the
    // old "Named", so each parse starts by clearing it.
    EXPECT_FALSE(Parse("Shader \"Named\" { oops }").shader);
    EXPECT_EQ("Named", Lumaform::GetCurrentShaderName());
    EXPECT_FALSE(Parse("Shader { }").shader);
    EXPECT_EQ("", Lumaform::GetCurrentShaderName());
}

namespace
{
// Serves as the seed for the truncation and mutation tests, so it has to parse without errors. It
// should reach many grammar rules, since the mutants stay close to it.
const char* const kRichShader =
    "Shader \"Fuzz/Rich\" {\n"
    "Properties {\n"
    " _Color (\"Main Color\", Color) = (1,1,1,0.5)\n"
    " _MainTex (\"Base (RGB)\", 2D) = \"white\" { TexGen SphereMap }\n"
    " _Cutoff (\"Cutoff\", Range(0,1)) = 0.5\n"
    "}\n"
    "Category {\n"
    " Tags { \"Queue\"=\"Transparent\" \"IgnoreProjector\"=\"True\" }\n"
    " Blend SrcAlpha OneMinusSrcAlpha\n"
    " // comment\n"
    " SubShader {\n"
    "  LOD 100 /* block /* nested */ */\n"
    "  Pass {\n"
    "   Name \"BASE\"\n"
    "   Tags { \"LightMode\" = \"Vertex\" }\n"
    "   Material { Diffuse [_Color] Ambient [_Color] }\n"
    "   Lighting On ZWrite Off ColorMask RGB AlphaTest Greater [_Cutoff]\n"
    "   Fog { Mode Linear Color (0,0,0,0) }\n"
    "   BindChannels { Bind \"Vertex\", vertex Bind \"texcoord\", texcoord0 }\n"
    "   Program \"vp\" { SubProgram \"gles \" { Keywords { \"SPOT\" } Bind \"vertex\" Vertex \"!!GLES text\" Vector 0 [_Color] SetTexture 0 [_MainTex] 2D } }\n"
    "   SetTexture [_MainTex] { constantColor [_Color] combine texture * primary DOUBLE, texture * constant }\n"
    "   SetTexture [_MainTex] { combine previous lerp(texture) one - previous alpha }\n"
    "  }\n"
    "  UsePass \"Other/PASS\"\n"
    "  GrabPass { \"_Grab\" }\n"
    " }\n"
    "}\n"
    "Fallback \"VertexLit\"\n"
    "}\n";

// Dumping a returned tree walks through its contents, so a broken pointer or list shows up as a
// crash here even though the text is thrown away.
void CheckInvariant(const std::string& text, const Parsed& p)
{
    // A tree comes back exactly when the grammar accepted the text.
    EXPECT_EQ(!p.shader, IsParseFailure(p)) << text;
    if (p.shader)
        Lumaform::DumpParsedShader(*p.shader);
}
}

TEST(ShaderParser, RichShaderParsesAndEveryTruncationFails)
{
    const std::string text = kRichShader;
    Parsed full = Parse(text);
    ASSERT_TRUE(full.shader) << ::testing::PrintToString(full.Messages());
    EXPECT_TRUE(full.errors.IsEmpty());
    // A prefix of length n ends at index n - 1, so a length equal to lastBrace still lacks the
    // closing brace and has to fail. One longer length remains, which drops just the final newline
    // and may parse.
    const size_t lastBrace = text.rfind('}');
    for (size_t length = 0; length < text.size(); ++length)
    {
        Parsed p = Parse(text.substr(0, length));
        if (length <= lastBrace)
        {
            ASSERT_FALSE(p.shader) << length;
        }
        CheckInvariant(text.substr(0, length), p);
    }
}

TEST(ShaderParser, FuzzRandomAndMutatedTexts)
{
    // The fixed seed repeats the same number sequence in each run, so a failing text can be
    // produced again.
    std::mt19937 rng(20240517);
    // Whole words get past the scanner far more often than random bytes would. The list also holds
    // unbalanced comment marks, directives, a string with a line break and bytes outside normal
    // text.
    const std::vector<std::string> vocabulary = {
        "Shader", "\"s\"", "{", "}", "(", ")", ",", "=", "*", "+", "-", "SubShader", "Pass", "Category", "Tags",
        "Properties", "_A", "[_B]", "1", "0.5", "-2", "2D", "Cube", "Color", "Float", "Range", "Vector", "SetTexture",
        "combine", "texture", "previous alpha", "one", "lerp", "double", "ZTest", "Less", "Off", "On", "ColorMask",
        "RGBA", "Blend", "SrcAlpha", "BindChannels", "Bind", "vertex", "texcoord0", "Fog", "Mode", "Exp", "Material",
        "Diffuse", "ColorMaterial", "Emission", "Program", "\"vp\"", "SubProgram", "\"gles \"", "Keywords", "Matrix",
        "UsePass", "GrabPass", "Fallback", "Dependency", "LOD", "Name", "/*", "*/", "//", "\n", "#line 3\n",
        "#warning w\n", "#error e\n", "TexGen", "SphereMap", "\r", "\t", "\"multi\nline\"", "@", "\x01", "\xff",
    };
    const std::string rich = kRichShader;
    int accepted = 0;
    for (int iteration = 0; iteration < 3000; ++iteration)
    {
        std::string text;
        // Even rounds string together up to 119 random words, which mostly tests early failure.
        // Odd rounds make one to three edits to the valid shader and so get deep into the grammar.
        if (iteration % 2 == 0)
        {
            int count = (int)(rng() % 120);
            for (int i = 0; i < count; ++i)
                text += vocabulary[rng() % vocabulary.size()] + (rng() % 3 ? " " : "");
        }
        else
        {
            text = rich;
            int edits = 1 + (int)(rng() % 3);
            for (int e = 0; e < edits; ++e)
            {
                // The position may equal the length, which erase and insert accept as the end of
                // the text. Writing a single character there is not allowed, so that case tests
                // the position first.
                size_t pos = rng() % (text.size() + 1);
                switch (rng() % 4)
                {
                    case 0: text.erase(pos, rng() % 12); break;
                    case 1: text.insert(pos, vocabulary[rng() % vocabulary.size()]); break;
                    case 2: if (pos < text.size()) text[pos] = (char)(rng() % 256); break;
                    default:
                    {
                        // The modulo needs a non-empty text. Three edits remove at most 33
                        // characters, far fewer than the seed shader has.
                        size_t from = rng() % text.size();
                        text.insert(pos, text.substr(from, rng() % 40));
                        break;
                    }
                }
            }
        }
        Parsed p = Parse(text);
        CheckInvariant(text, p);
        accepted += p.shader ? 1 : 0;
        // Stops at the first failing text, so the output names one input and not thousands that
        // fail for the same reason.
        if (::testing::Test::HasFailure())
            break;
    }
    // Enough mutants stay valid for the tree-building paths to be fuzzed too.
    EXPECT_LT(60, accepted);
}
