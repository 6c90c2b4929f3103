/*
 * Compiles short shader texts into IntShader objects and checks what the builder made of them:
 * shared passes, fallback copies, vertex channels, program parameters, property lists and
 * messages. The fixture first builds a shader named Other and registers it, so that UsePass and
 * Fallback references in the tests can resolve to it. Sharing is observed from outside, by
 * comparing pass pointers and by watching reference counts rise on a build and fall on
 * destruction. Lookups and render texture support go through the runtime hooks, which some tests
 * replace with small functions of their own. Messages are read from the error list or from
 * captured standard output, depending on the kind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Shaders/lumaform/ShaderParser.h"
#include "Runtime/Shaders/lumaform/ShaderTags.h"
#include "Runtime/GfxDevice/GpuProgramParams.h"
#include "Runtime/GfxDevice/Types/TextureStage.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Pass.h"
#include "Runtime/Shaders/Program.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/ShaderBuilder.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"
#include "Runtime/Shaders/SubProgram.h"
#include "Runtime/Shaders/SubShader.h"
#include "Tests/Runtime/Shaders/ShaderTestSupport.h"

using namespace Lumaform;

namespace
{
// The tests address these passes by index: 0 and 1 are named, 2 has no name. References to pass 0
// must spell it "MAIN", because declared names are stored in upper case.
const char* const kOther =
    "Shader \"Other\" { SubShader { Pass { Name \"Main\" Color (1,0,0,1) } Pass { Name \"Second\" } Pass { } } }";

// Passes and program parameters hold property names as integer indexes, so expectations convert
// the text to an index the same way before comparing.
int PropertyIndex(const char* name)
{
    FastPropertyName n;
    n.Init(name);
    return n.index;
}

class ShaderBuilderTest : public ShaderTest
{
protected:
    void SetUp() override
    {
        ShaderTest::SetUp();
        m_Other = Compile(kOther);
        // A fatal failure in SetUp makes googletest skip the test body, which is why the tests can
        // use m_Other without a null check.
        ASSERT_TRUE(m_Other != nullptr) << DescribeErrors(m_Errors);
        // 42 is the instance ID that the tests later expect to find in GetDependencyShaders.
        Register("Other", m_Other.get(), 42);
    }
    void TearDown() override
    {
        // Released by hand because a member would otherwise live until the fixture is destroyed,
        // which is after the base TearDown has run.
        m_Other.reset();
        ShaderTest::TearDown();
    }

    // Returns a borrowed pointer; no reference is added, so calling it does not disturb the counts
    // being tested. The index runs from 0 to 2.
    Pass* OtherPass(int index) { return m_Other->GetSubShader(0).GetPass(index); }

    std::unique_ptr<IntShader> m_Other;
};

TEST_F(ShaderBuilderTest, UsePassReferencesThatCannotBeSplitDropOnlyTheirSubShader)
{
    // The first reference has no slash at all and the second has nothing in front of it. Both
    // count as unsplittable and give the same error.
    for (const char* reference : {"NoSlash", "/MAIN"})
    {
        // The second subshader can run by itself, so the compile still yields a shader and the
        // count of 1 shows that the loss stayed within the first subshader.
        std::unique_ptr<IntShader> shader = Compile(std::string("Shader \"U\" { SubShader { UsePass \"") + reference +
                                                    "\" } SubShader { Pass { } } }");
        ASSERT_TRUE(shader != nullptr) << reference;
        EXPECT_EQ(1, shader->GetSubShaderCount());
        EXPECT_EQ(std::string("E:-1 UsePass: unable to separate shader/passname part in '") + reference + "'\n",
                  DescribeErrors(m_Errors));
    }
}

TEST_F(ShaderBuilderTest, UsePassSharesThePassesOfThatName)
{
    std::unique_ptr<IntShader> user = Compile("Shader \"User\" { SubShader { UsePass \"Other/MAIN\" Pass { } } }");
    ASSERT_TRUE(user != nullptr) << DescribeErrors(m_Errors);
    SubShader& sub = user->GetSubShader(0);
    ASSERT_EQ(2, sub.GetPassCount());
    EXPECT_EQ(OtherPass(0), sub.GetPass(0));
    // One reference belongs to m_Other and one to user. Pass 1 has a different name and stays at
    // 1.
    EXPECT_EQ(2, OtherPass(0)->GetRefCount());
    EXPECT_EQ(1, OtherPass(1)->GetRefCount());
    EXPECT_EQ(2, sub.GetUsablePassCount());
    EXPECT_EQ(std::vector<int>{42}, user->GetDependencyShaders());
    // Destroying the user must give back its reference and leave the pass alive for m_Other.
    user.reset();
    EXPECT_EQ(1, OtherPass(0)->GetRefCount());

    // Names are compared as written; the parser upper-cased the declared ones.
    std::unique_ptr<IntShader> lower = Compile("Shader \"User\" { SubShader { UsePass \"Other/Main\" } SubShader { Pass { } } }");
    ASSERT_TRUE(lower != nullptr);
    EXPECT_EQ(1, lower->GetSubShaderCount());
    // The surviving subshader is the second one, with its own pass. A name that matches nothing is
    // not reported as an error.
    EXPECT_EQ(1, lower->GetSubShader(0).GetPassCount());
    EXPECT_TRUE(m_Errors.IsEmpty()) << DescribeErrors(m_Errors);

    // A reference ending in the slash takes the unnamed passes.
    std::unique_ptr<IntShader> unnamed = Compile("Shader \"User\" { SubShader { UsePass \"Other/\" } }");
    ASSERT_TRUE(unnamed != nullptr);
    // The empty name matches just pass 2; a count of 3 here would mean that it had matched the
    // named passes as well.
    ASSERT_EQ(1, unnamed->GetSubShader(0).GetPassCount());
    EXPECT_EQ(OtherPass(2), unnamed->GetSubShader(0).GetPass(0));
}

TEST_F(ShaderBuilderTest, UsePassOfAnUnknownShaderOrPassDropsTheSubShaderSilently)
{
    // An unknown shader, an unknown pass, and a reference with two slashes. Split at the first
    // slash the last one asks for a pass "MAIN/", split at the last slash for a shader
    // "Other/MAIN"; neither exists.
    for (const char* reference : {"Missing/MAIN", "Other/NONE", "Other/MAIN/"})
    {
        // The failing UsePass follows a valid pass, so the test also shows that passes already
        // collected go away with their subshader. The Kept tag identifies the survivor.
        std::unique_ptr<IntShader> shader = Compile(std::string("Shader \"U\" { SubShader { Pass { } UsePass \"") + reference +
                                                    "\" } SubShader { Tags { \"Kept\" = \"Yes\" } Pass { } } }");
        ASSERT_TRUE(shader != nullptr) << reference;
        ASSERT_EQ(1, shader->GetSubShaderCount()) << reference;
        EXPECT_NE(-1, shader->GetSubShader(0).GetTag(GetShaderTagID("Kept")));
        EXPECT_TRUE(m_Errors.IsEmpty()) << DescribeErrors(m_Errors);
    }
    // Looking into Other and finding no matching pass must leave no reference behind.
    EXPECT_EQ(1, OtherPass(0)->GetRefCount());

    // With no second subshader to fall back on, nothing is left to run. The result is null, and
    // the message is the general warning, which does not mention the UsePass.
    std::unique_ptr<IntShader> none = Compile("Shader \"U\" { SubShader { UsePass \"Missing/MAIN\" } }");
    EXPECT_TRUE(none == nullptr);
    EXPECT_EQ("W:-1 No subshaders can run on this graphics card\n", DescribeErrors(m_Errors));
}

// The lookup hook gets a name and an ID to fill in but no context argument, so the test and its
// hook exchange data through these globals.
std::vector<std::string> s_LookedUp;
IntShader* s_LongNamed = nullptr;
// Returns the same shader whatever the name, so a failed reference in the test below cannot be
// blamed on the lookup's answer.
IntShader* RecordLookUp(const std::string& name, int& outInstanceID)
{
    s_LookedUp.push_back(name);
    outInstanceID = 7;
    return s_LongNamed;
}

TEST_F(ShaderBuilderTest, UsePassShaderNamesOver255CharactersAreNotFound)
{
    s_LookedUp.clear();
    s_LongNamed = m_Other.get();
    GetShaderRuntimeHooks().findShaderByName = &RecordLookUp;
    // 255 characters is the longest name that still reaches the hook, and it must arrive uncut.
    // Adding the "x" below makes 256.
    std::string longest(255, 'n');
    std::unique_ptr<IntShader> found = Compile("Shader \"U\" { SubShader { UsePass \"" + longest + "/MAIN\" } }");
    ASSERT_TRUE(found != nullptr) << DescribeErrors(m_Errors);
    ASSERT_EQ(1u, s_LookedUp.size());
    EXPECT_EQ(longest, s_LookedUp[0]);

    s_LookedUp.clear();
    std::unique_ptr<IntShader> tooLong = Compile("Shader \"U\" { SubShader { UsePass \"" + longest + "x/MAIN\" } }");
    EXPECT_TRUE(tooLong == nullptr);
    // The hook is not called at all for 256 characters: the name is turned down before the lookup,
    // and the outcome equals that of an unknown shader.
    EXPECT_TRUE(s_LookedUp.empty());
    EXPECT_EQ("W:-1 No subshaders can run on this graphics card\n", DescribeErrors(m_Errors));
    // m_Other is destroyed in TearDown, so the global must not keep pointing at it.
    s_LongNamed = nullptr;
}

// Owns the tree parsed inside the hook, which outlives the hook call until the test resets it.
std::unique_ptr<ParsedShader> s_NestedTree;
IntShader* ParseWhileFinding(const std::string&, int& outInstanceID)
{
    // Finding a shader may parse it, which replaces the parser's current name.
    ShaderErrors errors;
    const std::string text = "Shader \"Nested\" { SubShader { Pass { } } }";
    s_NestedTree = ParseShader(text.c_str(), (int)text.size(), kGfxRendererOpenGLES20, errors);
    outInstanceID = 0;
    // Null makes the fallback count as missing, which forces the builder to print a message after
    // the nested parse has taken place.
    return nullptr;
}

TEST_F(ShaderBuilderTest, FallbacksAndTheirMessages)
{
    // googletest allows one stdout capture at a time, so each compile gets its own pair of
    // CaptureStdout and GetCapturedStdout.
    testing::internal::CaptureStdout();
    std::unique_ptr<IntShader> self = Compile("Shader \"X\" { SubShader { Pass { } } Fallback \"X\" }");
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    ASSERT_TRUE(self != nullptr);
    // A fallback to itself is erased and reported in the error list, with nothing on standard
    // output. A missing fallback, tested next, does the reverse: it is printed and its name is
    // kept.
    EXPECT_EQ("", self->GetFallbackName());
    EXPECT_EQ("W:0 can't fallback to the same shader name 'X'\n", DescribeErrors(m_Errors));

    testing::internal::CaptureStdout();
    std::unique_ptr<IntShader> missing = Compile("Shader \"X\" { SubShader { Pass { } } Fallback \"Y\" }");
    EXPECT_EQ("Shader 'X': fallback shader 'Y' not found\n", testing::internal::GetCapturedStdout());
    ASSERT_TRUE(missing != nullptr);
    EXPECT_EQ("Y", missing->GetFallbackName());

    testing::internal::CaptureStdout();
    std::unique_ptr<IntShader> dependency = Compile("Shader \"X\" { SubShader { Pass { } } Dependency \"Base\" = \"Nope\" Dependency \"Alt\" = \"Other\" }");
    EXPECT_EQ("Shader 'X': dependency 'Base' shader 'Nope' not found\n", testing::internal::GetCapturedStdout());
    ASSERT_TRUE(dependency != nullptr);
    // Alt resolves to Other and is recorded; Base was not found and adds no entry.
    EXPECT_EQ(std::vector<int>{42}, dependency->GetDependencyShaders());

    // The parse of another shader while finding the fallback leaves the name of this one.
    GetShaderRuntimeHooks().findShaderByName = &ParseWhileFinding;
    testing::internal::CaptureStdout();
    std::unique_ptr<IntShader> nested = Compile("Shader \"Outer\" { SubShader { Pass { } } Fallback \"Inner\" }");
    EXPECT_EQ("Shader 'Outer': fallback shader 'Inner' not found\n", testing::internal::GetCapturedStdout());
    // Checked after the compile as well, since the nested parse had set the current name to
    // "Nested" in between.
    EXPECT_EQ("Outer", GetCurrentShaderName());
    s_NestedTree.reset();
}

TEST_F(ShaderBuilderTest, FallbackSubShadersAreSharedCopies)
{
    std::unique_ptr<IntShader> shader =
        Compile("Shader \"F\" { SubShader { Tags { \"LightMode\" = \"Vertex\" } LOD 300 Pass { Blend SrcColor One } } Fallback \"Other\" }");
    ASSERT_TRUE(shader != nullptr) << DescribeErrors(m_Errors);
    // Index 0 is the shader's own subshader; the fallback's subshader is appended after it, at
    // index 1.
    ASSERT_EQ(2, shader->GetSubShaderCount());
    SubShader& copy = shader->GetSubShader(1);
    ASSERT_EQ(3, copy.GetPassCount());
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(OtherPass(i), copy.GetPass(i));
        // The subshader object is a copy but its passes are the same objects, so each has one
        // reference from m_Other and one from the copy.
        EXPECT_EQ(2, OtherPass(i)->GetRefCount());
    }
    EXPECT_EQ(3, copy.GetUsablePassCount());
    EXPECT_EQ(std::vector<int>{42}, shader->GetDependencyShaders());

    // The fallback's copies are pruned like the shader's own subshaders.
    gGraphicsCaps.hasBlendSrcColor = false;
    // The shader's own pass needs SrcColor blending, which has just been switched off, so its
    // subshader is dropped and the fallback's copy moves from index 1 to index 0.
    std::unique_ptr<IntShader> pruned =
        Compile("Shader \"F\" { SubShader { Pass { Blend SrcColor One } } Fallback \"Other\" }");
    ASSERT_TRUE(pruned != nullptr);
    ASSERT_EQ(1, pruned->GetSubShaderCount());
    EXPECT_EQ(OtherPass(0), pruned->GetSubShader(0).GetPass(0));
}

TEST_F(ShaderBuilderTest, ParseErrorsGiveNoShader)
{
    // A syntax error leaves neither a shader nor a tree. The unknown program kind "xp" below is
    // different: the shader is null, yet the tree is still handed back.
    EXPECT_TRUE(Compile("Shader \"P\" { SubShader { } }") == nullptr);
    EXPECT_TRUE(m_Tree == nullptr);
    EXPECT_TRUE(m_Errors.HasErrors());

    EXPECT_TRUE(Compile("Shader \"P\" { SubShader { Pass { Program \"xp\" { } } } }") == nullptr);
    EXPECT_TRUE(m_Tree != nullptr) << "the parse tree comes back";
    EXPECT_NE(std::string::npos, DescribeErrors(m_Errors).find("Shader program had errors"));

    // A compile starts with an empty list.
    EXPECT_TRUE(Compile("Shader \"P\" { SubShader { Pass { } } }") != nullptr);
    EXPECT_TRUE(m_Errors.IsEmpty());
}

TEST_F(ShaderBuilderTest, ChannelsOfFixedFunctionPasses)
{
    // Each pass isolates one rule. Pass 0 combines lighting with a generated coordinate, pass 1
    // has a plain texture, pass 2 a generated one next to an undeclared one, pass 3 takes a
    // material colour from the vertices, and pass 4 replaces the derived channels with explicit
    // binds.
    std::unique_ptr<IntShader> shader = Compile(
        "Shader \"C\" { Properties { _Env (\"E\", 2D) = \"white\" { TexGen SphereMap } _Main (\"M\", 2D) = \"white\" { }"
        " _Obj (\"O\", 2D) = \"white\" { TexGen ObjectLinear } }"
        " SubShader {"
        "  Pass { Lighting On SetTexture [_Env] }"
        "  Pass { SetTexture [_Main] }"
        "  Pass { SetTexture [_Obj] SetTexture [_Unknown] }"
        "  Pass { ColorMaterial Emission }"
        "  Pass { BindChannels { Bind \"Vertex\", vertex Bind \"texcoord1\", texcoord } SetTexture [_Main] SetTexture [_Env] SetTexture [_Nowhere] }"
        " } }");
    ASSERT_TRUE(shader != nullptr) << DescribeErrors(m_Errors);
    SubShader& sub = shader->GetSubShader(0);
    const ChannelAssigns& lit = sub.GetPass(0)->GetChannels();
    // No texture coordinate appears, because _Env generates its own through SphereMap.
    EXPECT_EQ((1u << kVertexCompVertex) | (1u << kVertexCompNormal), lit.GetTargetMap());
    EXPECT_EQ(kShaderChannelVertex, lit.GetSourceForTarget(kVertexCompVertex));
    EXPECT_EQ(kShaderChannelNormal, lit.GetSourceForTarget(kVertexCompNormal));

    const ChannelAssigns& plain = sub.GetPass(1)->GetChannels();
    EXPECT_EQ((1u << kVertexCompVertex) | (1u << kVertexCompTexCoord0), plain.GetTargetMap());
    EXPECT_EQ(kShaderChannelTexCoord0, plain.GetSourceForTarget(kVertexCompTexCoord0));

    const ChannelAssigns& objectLinear = sub.GetPass(2)->GetChannels();
    // Stage 0 generates its coordinate, so TexCoord0 is absent. _Unknown is not a declared
    // property, and with derived channels its stage 1 still receives a coordinate.
    EXPECT_EQ((1u << kVertexCompVertex) | (1u << kVertexCompTexCoord1), objectLinear.GetTargetMap());

    const ChannelAssigns& colored = sub.GetPass(3)->GetChannels();
    EXPECT_EQ((1u << kVertexCompVertex) | (1u << kVertexCompColor), colored.GetTargetMap());

    // The source bound to all texture units goes to each stage whose texture the sheet holds
    // without tex-gen.
    const ChannelAssigns& bound = sub.GetPass(4)->GetChannels();
    // _Main in stage 0 gets the bound source. _Env in stage 1 generates its coordinate and
    // _Nowhere in stage 2 is not in the sheet, so unlike _Unknown in pass 2 it gets none.
    EXPECT_EQ((1u << kVertexCompVertex) | (1u << kVertexCompTexCoord0), bound.GetTargetMap());
    EXPECT_EQ(kShaderChannelTexCoord1, bound.GetSourceForTarget(kVertexCompTexCoord0));

    // This mask counts mesh sources, not targets, merged over the five passes. Pass 4 is a reason
    // for TexCoord1 being here: it reads that source although its target is TexCoord0.
    uint32_t mesh = (1u << kShaderChannelVertex) | (1u << kShaderChannelNormal) | (1u << kShaderChannelColor) |
                    (1u << kShaderChannelTexCoord0) | (1u << kShaderChannelTexCoord1);
    EXPECT_EQ(mesh, sub.GetNeededChannels());
}

TEST_F(ShaderBuilderTest, ChannelsOfProgrammedPasses)
{
    std::unique_ptr<IntShader> shader = Compile(
        "Shader \"C\" { SubShader {"
        " Pass { BindChannels { Bind \"Vertex\", vertex Bind \"texcoord\", texcoord }"
        "   Program \"vp\" { SubProgram \"gles \" { \"!!GLESv\" } } Program \"fp\" { SubProgram \"gles \" { \"!!GLESf\" } } }"
        " Pass { Program \"fp\" { SubProgram \"gles \" { SetTexture 0 [_A] 2D SetTexture 1 [_B] 2D \"!!GLESf\" } } }"
        " Pass { Program \"vp\" { SubProgram \"gles \" { Bind \"normal\" normal Bind \"tangent\" texcoord2 \"!!GLESv\" } } }"
        " } }");
    ASSERT_TRUE(shader != nullptr) << DescribeErrors(m_Errors);
    SubShader& sub = shader->GetSubShader(0);

    Pass& programmed = *sub.GetPass(0);
    // The texcoord bind leaves no trace, as the pass has no texture to receive it.
    EXPECT_EQ(1u << kVertexCompVertex, programmed.GetChannels().GetTargetMap());
    SubProgram* vertex = programmed.GetState().programs[1]->GetSubProgram(0);
    // The vertex subprogram has no Bind lines of its own and carries the same vertex assignment as
    // its pass.
    EXPECT_EQ(1u << kVertexCompVertex, vertex->GetChannels().GetTargetMap());
    EXPECT_EQ(kShaderChannelVertex, vertex->GetChannels().GetSourceForTarget(kVertexCompVertex));

    const ChannelAssigns& fragmentOnly = sub.GetPass(1)->GetChannels();
    // Without a vertex program the channels follow the fragment program's textures: units 0 and 1
    // give TexCoord0 and TexCoord1.
    EXPECT_EQ((1u << kVertexCompVertex) | (1u << kVertexCompTexCoord0) | (1u << kVertexCompTexCoord1), fragmentOnly.GetTargetMap());

    Pass& bound = *sub.GetPass(2);
    const ChannelAssigns& own = bound.GetState().programs[1]->GetSubProgram(0)->GetChannels();
    // These are targets, so the tangent shows up as TexCoord2. The next check looks at the
    // sources, where the same bind appears as the tangent channel.
    EXPECT_EQ((1u << kVertexCompNormal) | (1u << kVertexCompTexCoord2), own.GetTargetMap());
    EXPECT_EQ((1u << kShaderChannelNormal) | (1u << kShaderChannelTangent), bound.GetProgramChannels());
    // The program binds no position, yet PrepareChannels adds the vertex channel to the normal and
    // tangent.
    EXPECT_EQ((uint32_t)((1u << kShaderChannelNormal) | (1u << kShaderChannelTangent) | (1u << kShaderChannelVertex)),
              bound.PrepareChannels(shader->GetDefaultProperties()));
}

TEST_F(ShaderBuilderTest, ProgramParametersAreRegistered)
{
    std::unique_ptr<IntShader> shader = Compile(
        "Shader \"C\" { SubShader { Pass { Program \"vp\" { SubProgram \"gles \" {"
        " Vector 3 [_Color] Float 4 [_Shine] Matrix 0 [_Custom] 3 ConstBuffer \"Block\" 32 Vector 7 [_InBlock] \"!!GLESv\" } } } } }");
    ASSERT_TRUE(shader != nullptr) << DescribeErrors(m_Errors);
    SubProgram* sub = shader->GetSubShader(0).GetPass(0)->GetState().programs[1]->GetSubProgram(0);
    // Parameters are fetched per fog mode; this asks for the set used without fog.
    GpuProgramParams& params = sub->GetParams(kFogDisabled);
    EXPECT_EQ(GpuProgramParams::kStatusReady, params.GetStatus());
    const GpuProgramParams::ValueParameter* color = params.FindVectorParam(PropertyIndex("_Color"));
    ASSERT_TRUE(color != nullptr);
    EXPECT_EQ(3, color->location);
    EXPECT_EQ(4, color->cols);
    ASSERT_TRUE(params.FindVectorParam(PropertyIndex("_Shine")) != nullptr);
    // A Float is stored among the vectors with one column, whereas the Vector above has four.
    EXPECT_EQ(1, params.FindVectorParam(PropertyIndex("_Shine"))->cols);
    ASSERT_TRUE(params.FindMatrixParam(PropertyIndex("_Custom")) != nullptr);
    // The number after the matrix name sets its rows, here 3.
    EXPECT_EQ(3, params.FindMatrixParam(PropertyIndex("_Custom"))->rows);
    // A vector declared inside a constant buffer is found through the same lookup as one outside
    // it.
    ASSERT_TRUE(params.FindVectorParam(PropertyIndex("_InBlock")) != nullptr);
}

TEST_F(ShaderBuilderTest, PropertiesReadByPassesAreListedOnce)
{
    std::unique_ptr<IntShader> shader = Compile(
        "Shader \"C\" { SubShader {"
        " Pass { Color [_Color] Material { Diffuse [_Color] Shininess [_Shininess] } }"
        " Pass { SetTexture [_MainTex] { constantColor [_Color] Matrix [_Rotation] combine constant } }"
        " Pass { Fog { Color (0, [_FogGreen], 0, 1) } AlphaTest Greater [_Cutoff] }"
        " } }");
    ASSERT_TRUE(shader != nullptr) << DescribeErrors(m_Errors);
    const std::vector<int>& used = shader->GetSubShader(0).GetUsedProperties();
    // The root fog values read the built-in fog properties.
    std::vector<int> expected = {PropertyIndex("_Shininess"), PropertyIndex("_Color"), PropertyIndex("vorna_FogStart"),
                                 PropertyIndex("vorna_FogEnd"), PropertyIndex("vorna_FogDensity"), PropertyIndex("vorna_FogColor"),
                                 PropertyIndex("_Rotation"), PropertyIndex("_FogGreen"), PropertyIndex("_Cutoff")};
    EXPECT_EQ(expected, used);

    const TextureStage& stage = shader->GetSubShader(0).GetPass(1)->GetTextureStages()[0];
    EXPECT_TRUE(stage.hasConstantColor);
    // A colour read from a property keeps that property's index in ref.
    EXPECT_EQ(PropertyIndex("_Color"), stage.constantColor.ref);
    EXPECT_EQ(PropertyIndex("_MainTex"), stage.textureName);
}

TEST_F(ShaderBuilderTest, GrabPassesAreBuiltWithTheirNames)
{
    std::unique_ptr<IntShader> shader = Compile(
        "Shader \"G\" { SubShader { GrabPass { Name \"Copy\" \"_Behind\" Tags { \"Kind\" = \"Grab\" } } GrabPass { } Pass { } } }");
    // Without render textures a grab pass cannot run.
    EXPECT_TRUE(shader == nullptr);
    // The plain Pass could run, but the grab passes take the whole subshader down with them. The
    // tree is still available, so the passes can be built from it directly.
    ParsedShader& tree = *m_Tree;
    // The cast relies on the text above, where entries 0 and 1 of the subshader are both GrabPass
    // blocks.
    Pass* grab = BuildGrabPass(static_cast<const ParserGrabPass&>(*tree.subShaders[0]->passes[0]));
    EXPECT_EQ(kPassGrab, grab->GetKind());
    EXPECT_EQ("COPY", grab->GetName());
    EXPECT_EQ(PropertyIndex("_Behind"), grab->GetGrabTextureName());
    EXPECT_NE(-1, grab->GetTag(GetShaderTagID("Kind")));
    // BuildGrabPass hands its reference to the caller, who must release it.
    grab->Release();
    Pass* unnamed = BuildGrabPass(static_cast<const ParserGrabPass&>(*tree.subShaders[0]->passes[1]));
    // -1 stands for a grab pass without a texture name.
    EXPECT_EQ(-1, unnamed->GetGrabTextureName());
    unnamed->Release();
}

bool RenderTexturesOn()
{
    return true;
}

TEST_F(ShaderBuilderTest, BuildingSharingAndDestroyingManyShaders)
{
    // Without this hook the first subshader would be dropped for its GrabPass, and Other's pass
    // would not be shared at all.
    GetShaderRuntimeHooks().areRenderTexturesEnabled = &RenderTexturesOn;
    std::vector<std::unique_ptr<IntShader>> shaders;
    for (int i = 0; i < 100; ++i)
    {
        std::string text = "Shader \"Many" + std::to_string(i) + "\" { Properties { _Tex (\"T\", 2D) = \"white\" { } }"
                           " SubShader { UsePass \"Other/MAIN\" Pass { SetTexture [_Tex] } GrabPass { \"_G\" } }"
                           " SubShader { Pass { Lighting On Program \"vp\" { SubProgram \"gles \" { \"!!GLESv\" } } } }";
        // The first shader has nothing before it to name, so it goes without a fallback.
        if (i > 0)
            text += " Fallback \"Many" + std::to_string(i - 1) + "\"";
        text += " }";
        shaders.push_back(Compile(text));
        ASSERT_TRUE(shaders.back() != nullptr) << i << DescribeErrors(m_Errors);
        // Must happen before the next round, whose Fallback looks this shader up by name.
        Register("Many" + std::to_string(i), shaders.back().get(), 100 + i);
    }
    // Each shader shares the first passes of the ones before it through its fallback.
    EXPECT_EQ(1 + 100 * 101 / 2, OtherPass(0)->GetRefCount());

    // Every second shader goes first, while its neighbours still share its passes, so the passes
    // must survive the shader that built them.
    for (size_t i = 0; i < shaders.size(); i += 2)
        shaders[i].reset();
    // Walks backwards over all slots; resetting the ones already emptied does nothing. Testing
    // before decrementing ends the loop at slot 0 without wrapping the unsigned index.
    for (size_t i = shaders.size(); i-- > 0;)
        shaders[i].reset();
    EXPECT_EQ(1, OtherPass(0)->GetRefCount());
}
}
