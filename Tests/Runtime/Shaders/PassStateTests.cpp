/*
 * Compiles small shader texts against a test device and checks which passes and subshaders survive
 * its capabilities, which device calls applying a pass makes, and how parsed values become
 * property values. Most tests change gGraphicsCaps or a device setting before compiling, because
 * support is decided during the compile, and then look at the returned shader, at m_Errors or at
 * what m_Device recorded. A null shader means that no subshader was left to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Shaders/lumaform/ShaderParser.h"
#include "Runtime/Shaders/lumaform/ShaderTags.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Pass.h"
#include "Runtime/Shaders/PassState.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"
#include "Runtime/Shaders/SubShader.h"
#include "Tests/Runtime/Shaders/ShaderTestSupport.h"

using namespace Lumaform;

namespace
{
// The leading space lets this text be appended straight after another block, as the mixed shader
// below does.
const char* const kPrograms =
    " Program \"vp\" { SubProgram \"gles \" { \"!!GLESvertex\" } } Program \"fp\" { SubProgram \"gles \" { \"!!GLESfragment\" } }";

// Makes the body the sole pass of the sole subshader, so a pass that cannot run leaves nothing and
// the whole compile gives null.
std::string OnePass(const std::string& body)
{
    return "Shader \"S\" { SubShader { Pass { " + body + " } } }";
}

// The fog hook gets the address of a function without arguments, so a test hands it the scene's
// fog mode through this variable.
int s_SceneFog = 0;
int SceneFog()
{
    return s_SceneFog;
}

class PassStateTest : public ShaderTest
{
};

TEST_F(PassStateTest, BlendSettingsNeedTheirCapabilities)
{
    // A colour factor needs hasBlendSrcColor when it reads the colour of its own side: source
    // colour as the source factor, or destination colour as the destination factor. Separate alpha
    // settings and subtracting operations have flags of their own.
    struct Case
    {
        const char* state;
        // Points at the one capability the state depends on, so the loop can switch it without
        // naming it.
        bool* flag;
    } cases[] = {
        {"Blend SrcColor One", &gGraphicsCaps.hasBlendSrcColor},
        {"Blend One DstColor", &gGraphicsCaps.hasBlendSrcColor},
        {"Blend OneMinusSrcColor Zero", &gGraphicsCaps.hasBlendSrcColor},
        {"Blend SrcAlpha OneMinusSrcAlpha, One One", &gGraphicsCaps.hasSeparateAlphaBlend},
        {"BlendOp Sub, Add", &gGraphicsCaps.hasSeparateAlphaBlend},
        {"BlendOp Sub", &gGraphicsCaps.hasBlendOps},
        {"BlendOp RevSub", &gGraphicsCaps.hasBlendOps},
    };
    for (const Case& c : cases)
    {
        *c.flag = true;
        // Compiling with the flag set first shows that the state text itself is valid, so the
        // failure further down comes from the flag alone.
        std::unique_ptr<IntShader> with = Compile(OnePass(c.state));
        EXPECT_TRUE(with != nullptr) << c.state << "\n" << DescribeErrors(m_Errors);

        *c.flag = false;
        std::unique_ptr<IntShader> without = Compile(OnePass(c.state));
        EXPECT_TRUE(without == nullptr) << c.state;
        // The exact match also relies on each compile starting with an empty error list, or
        // warnings from earlier cases would pile up here.
        EXPECT_EQ("W:-1 No subshaders can run on this graphics card\n", DescribeErrors(m_Errors)) << c.state;
        *c.flag = true;
    }
}

TEST_F(PassStateTest, PlainBlendsRunWithEveryCapabilityCleared)
{
    gGraphicsCaps.hasBlendSrcColor = false;
    gGraphicsCaps.hasSeparateAlphaBlend = false;
    gGraphicsCaps.hasBlendOps = false;
    // Destination colour is allowed here because it is the source factor; as the destination
    // factor it needs a capability. The empty string stands for a pass with no blend command.
    for (const char* state : {"Blend DstColor Zero", "Blend One One", "Blend SrcAlpha OneMinusSrcAlpha", "Blend Off", ""})
        EXPECT_TRUE(Compile(OnePass(state)) != nullptr) << state << "\n" << DescribeErrors(m_Errors);
}

TEST_F(PassStateTest, WithoutFixedFunctionOnlyProgrammedPassesRun)
{
    gGraphicsCaps.hasFixedFunction = false;
    EXPECT_TRUE(Compile(OnePass("Color (1,1,1,1)")) == nullptr);
    EXPECT_EQ("W:-1 No subshaders can run on this graphics card\n", DescribeErrors(m_Errors));

    // Fallback Off still gives null, but without the warning.
    EXPECT_TRUE(Compile("Shader \"S\" { SubShader { Pass { Color (1,1,1,1) } } Fallback Off }") == nullptr);
    EXPECT_TRUE(m_Errors.IsEmpty()) << DescribeErrors(m_Errors);

    // With a vertex and a fragment program the pass no longer depends on fixed function.
    EXPECT_TRUE(Compile(OnePass(kPrograms)) != nullptr) << DescribeErrors(m_Errors);
}

TEST_F(PassStateTest, SubShaderSupportWithoutFixedFunction)
{
    gGraphicsCaps.hasFixedFunction = false;
    // Neither pass can run here. The empty one is dropped while the shadow caster stays listed, so
    // the subshader survives with a pass count of 1 and a usable count of 0.
    std::unique_ptr<IntShader> shadowOnly =
        Compile("Shader \"S\" { SubShader { Pass { } Pass { Tags { \"LightMode\" = \"ShadowCaster\" } } } }");
    ASSERT_TRUE(shadowOnly != nullptr) << DescribeErrors(m_Errors);
    SubShader& sub = shadowOnly->GetSubShader(0);
    EXPECT_TRUE(sub.HasShadowPassesOnly());
    EXPECT_EQ(1, sub.GetPassCount());
    EXPECT_EQ(0, sub.GetUsablePassCount());

    // The programmed pass could run, but it is not a shadow pass, so the failing empty pass takes
    // the whole subshader down with it.
    std::unique_ptr<IntShader> mixed =
        Compile(std::string("Shader \"S\" { SubShader { Pass { } Pass { Tags { \"LightMode\" = \"Always\" }") + kPrograms + " } } }");
    EXPECT_TRUE(mixed == nullptr);
}

TEST_F(PassStateTest, UnsupportedPassesWithFixedFunction)
{
    gGraphicsCaps.hasBlendSrcColor = false;
    // A shadow pass that cannot run stays listed but is not counted.
    std::unique_ptr<IntShader> shadow = Compile(
        "Shader \"S\" { SubShader { Pass { } Pass { Tags { \"LightMode\" = \"ShadowCaster\" } Blend SrcColor One } } }");
    ASSERT_TRUE(shadow != nullptr) << DescribeErrors(m_Errors);
    EXPECT_EQ(2, shadow->GetSubShader(0).GetPassCount());
    EXPECT_EQ(1, shadow->GetSubShader(0).GetUsablePassCount());
    // The first pass runs, so the shadow pass is not the only one left.
    EXPECT_FALSE(shadow->GetSubShader(0).HasShadowPassesOnly());

    // An RGBM lightmap pass that cannot run is dropped.
    std::unique_ptr<IntShader> rgbm = Compile(
        "Shader \"S\" { SubShader { Pass { } Pass { Tags { \"LightMode\" = \"VertexLMRGBM\" } Blend SrcColor One } } }");
    ASSERT_TRUE(rgbm != nullptr) << DescribeErrors(m_Errors);
    EXPECT_EQ(1, rgbm->GetSubShader(0).GetPassCount());
    EXPECT_EQ(1, rgbm->GetSubShader(0).GetUsablePassCount());

    // Any other pass that cannot run drops its subshader only.
    std::unique_ptr<IntShader> second = Compile(
        "Shader \"S\" { SubShader { Tags { \"Which\" = \"First\" } Pass { Blend SrcColor One } } SubShader { Tags { \"Which\" = \"Second\" } Pass { } } }");
    ASSERT_TRUE(second != nullptr);
    ASSERT_EQ(1, second->GetSubShaderCount());
    // The surviving subshader has moved to index 0, so its tag is what tells which of the two it
    // is.
    EXPECT_EQ(GetShaderTagID("Second"), second->GetSubShader(0).GetTag(GetShaderTagID("Which")));
}

TEST_F(PassStateTest, CombinersAreMadeOnceWithTheColourInputThePassReads)
{
    struct Case
    {
        const char* state;
        bool colorInput;
    } cases[] = {
        {"", false},
        {"Lighting On", true},
        {"ColorMaterial AmbientAndDiffuse", true},
        {"BindChannels { Bind \"Vertex\", vertex Bind \"Color\", color }", true},
        {"BindChannels { Bind \"Vertex\", vertex }", false},
    };
    for (const Case& c : cases)
    {
        // Seeding the opposite value means a match further down proves that the compile passed the
        // flag to the device.
        m_Device.lastColorInput = !c.colorInput;
        std::unique_ptr<IntShader> shader = Compile(OnePass(c.state));
        ASSERT_TRUE(shader != nullptr) << c.state << DescribeErrors(m_Errors);
        EXPECT_EQ(c.colorInput, m_Device.lastColorInput) << c.state;
        Pass& pass = *shader->GetSubShader(0).GetPass(0);
        EXPECT_TRUE(pass.GetCombiners().IsValid());
        // Counted after the compile has made its combiners, so the support check that follows must
        // reuse them and leave the number as it is.
        int live = m_Device.liveCombiners;
        EXPECT_TRUE(pass.IsSupported(shader->GetDefaultProperties()));
        EXPECT_EQ(live, m_Device.liveCombiners) << "a second combiner set was made";
    }

    // A device that makes no combiners leaves even an empty pass unsupported.
    m_Device.refuseCombiners = true;
    EXPECT_TRUE(Compile(OnePass("")) == nullptr);
}

TEST_F(PassStateTest, ApplySetsTheStateInOrder)
{
    std::unique_ptr<IntShader> plain = Compile(OnePass("Fog { Mode Linear } Color (1,0,0,1)"));
    ASSERT_TRUE(plain != nullptr);
    // Drops whatever the compile recorded, so the list holds only the calls made by ApplyPass.
    m_Device.calls.clear();
    const ChannelAssigns* channels = plain->GetSubShader(0).GetPass(0)->ApplyPass(plain->GetDefaultProperties());
    // Without programs the pass hands back its own channel assignments.
    EXPECT_EQ(&plain->GetSubShader(0).GetPass(0)->GetChannels(), channels);
    // No material call appears, as this pass is unlit and has no programs; the lit pass and the
    // programmed pass below both make one.
    std::vector<std::string> expected = {"fog 1", "shaders - -", "lighting 0 0 0", "color", "blend", "depth", "raster", "combiners"};
    EXPECT_EQ(expected, m_Device.calls);
    const float* color = m_Device.GetColor();
    EXPECT_FLOAT_EQ(1.0f, color[0]);
    EXPECT_FLOAT_EQ(0.0f, color[1]);

    std::unique_ptr<IntShader> lit = Compile(OnePass("Lighting On SeparateSpecular On ColorMaterial Emission Fog { Mode Off }"));
    ASSERT_TRUE(lit != nullptr);
    m_Device.calls.clear();
    lit->GetSubShader(0).GetPass(0)->ApplyPass(lit->GetDefaultProperties());
    // The lighting, specular and colour material settings together turn the three lighting numbers
    // from 0 to 1.
    expected = {"fog off", "shaders - -", "lighting 1 1 1", "material", "color", "blend", "depth", "raster", "combiners"};
    EXPECT_EQ(expected, m_Device.calls);

    std::unique_ptr<IntShader> programmed = Compile(OnePass(kPrograms));
    ASSERT_TRUE(programmed != nullptr);
    m_Device.calls.clear();
    Pass& pass = *programmed->GetSubShader(0).GetPass(0);
    const ChannelAssigns* programChannels = pass.ApplyPass(programmed->GetDefaultProperties());
    // The programs bring back the material call even though lighting stays 0 0 0.
    expected = {"fog off", "shaders vp fp", "lighting 0 0 0", "material", "color", "blend", "depth", "raster", "combiners"};
    EXPECT_EQ(expected, m_Device.calls);
    ASSERT_TRUE(programChannels != nullptr);
    // With programs the returned channels are a different object from the pass's own, so a caller
    // has to use the return value and not GetChannels.
    EXPECT_NE(&pass.GetChannels(), programChannels);
    EXPECT_EQ(kShaderChannelVertex, programChannels->GetSourceForTarget(kVertexCompVertex));
}

TEST_F(PassStateTest, GlobalFogFollowsTheScene)
{
    // Three ways to ask for fog: no command, the scene's mode by name, and a fixed mode.
    std::unique_ptr<IntShader> shader = Compile("Shader \"F\" { SubShader { Pass { } Pass { Fog { Mode Global } } Pass { Fog { Mode Exp } } } }");
    ASSERT_TRUE(shader != nullptr);
    const PropertySheet* sheet = shader->GetDefaultProperties();
    SubShader& sub = shader->GetSubShader(0);

    // No hook: the scene has no fog.
    sub.GetPass(0)->ApplyPass(sheet);
    EXPECT_EQ(0, m_Device.lastFogMode);

    // From here the mode is read through the hook whenever a pass is applied, so changing
    // s_SceneFog takes effect without compiling again. The pass with no fog command follows the
    // scene just as the Global one does.
    GetShaderRuntimeHooks().getSceneFogMode = &SceneFog;
    s_SceneFog = kFogExp2;
    sub.GetPass(0)->ApplyPass(sheet);
    EXPECT_EQ(kFogExp2, m_Device.lastFogMode);
    sub.GetPass(1)->ApplyPass(sheet);
    EXPECT_EQ(kFogExp2, m_Device.lastFogMode);
    s_SceneFog = 0;
    sub.GetPass(1)->ApplyPass(sheet);
    EXPECT_EQ(0, m_Device.lastFogMode);
    // The scene has no fog at this point, yet the fixed mode still reaches the device.
    sub.GetPass(2)->ApplyPass(sheet);
    EXPECT_EQ(kFogExp, m_Device.lastFogMode);
}

TEST_F(PassStateTest, ProgramsThatCannotRunFailTheState)
{
    // Desktop program text is not for this device: the program has no variant.
    std::unique_ptr<IntShader> desktop = Compile(
        "Shader \"S\" { SubShader { Pass { Program \"vp\" { SubProgram { \"!!ARBvp1.0\" } } } } }");
    EXPECT_TRUE(desktop == nullptr);

    // More textures than the device has units.
    gGraphicsCaps.maxTexImageUnits = 1;
    std::unique_ptr<IntShader> textures = Compile(
        "Shader \"S\" { SubShader { Pass { Program \"fp\" { SubProgram \"gles \" { SetTexture 0 [_A] 2D SetTexture 1 [_B] 2D \"!!GLESf\" } } } } }");
    EXPECT_TRUE(textures == nullptr);
    // The limit is inclusive: two textures fit in two units, and the same text that failed now
    // compiles.
    gGraphicsCaps.maxTexImageUnits = 2;
    EXPECT_TRUE(Compile("Shader \"S\" { SubShader { Pass { Program \"fp\" { SubProgram \"gles \" { SetTexture 0 [_A] 2D SetTexture 1 [_B] 2D \"!!GLESf\" } } } } }") != nullptr);
}

TEST_F(PassStateTest, ConvertedValuesAndUsedProperties)
{
    ParsedFloat literal = MakeParsedFloat(0.5f);
    // The second argument is a property reference. It replaces the literal, so 7 is dropped and
    // the converted value is 0 with ref 12, while a plain literal converts with ref -1.
    ParsedFloat named = MakeParsedFloat(7.0f, 12);
    EXPECT_FLOAT_EQ(0.5f, ConvertParsedFloat(literal).val);
    EXPECT_EQ(-1, ConvertParsedFloat(literal).ref);
    EXPECT_FLOAT_EQ(0.0f, ConvertParsedFloat(named).val);
    EXPECT_EQ(12, ConvertParsedFloat(named).ref);

    ParsedColor whole = MakeParsedColor(1, 1, 1, 1);
    // A reference for the whole colour wins over its components: each 1 becomes 0 with no
    // reference of its own.
    whole.ref = 4;
    ColorPropertyValue c = ConvertParsedColor(whole);
    EXPECT_EQ(4, c.ref);
    EXPECT_EQ(-1, c.r.ref);
    EXPECT_FLOAT_EQ(0.0f, c.r.val);

    ParsedColor parts = MakeParsedColor(1, 0, 0, 1);
    parts.g = MakeParsedFloat(0, 9);
    // Trace: the mixed colour adds 9 from its green part and skips its literal parts, the whole
    // colour adds 4, the second 9 is a duplicate and -1 means no property. The result keeps the
    // order of first use.
    std::vector<int> used;
    AddUsedColorProperties(used, ConvertParsedColor(parts));
    AddUsedColorProperties(used, c);
    AddUsedProperty(used, 9);
    AddUsedProperty(used, -1);
    EXPECT_EQ((std::vector<int>{9, 4}), used);
}
}
