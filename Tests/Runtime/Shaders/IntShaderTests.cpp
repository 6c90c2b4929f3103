/*
 * Compiles small shader texts and checks what IntShader works out from them once PostLoad has run.
 * Light mode tags and LOD values of the subshaders decide which subshader serves each render path;
 * other tags give the queue, the projector flag and the pass options. Defaults and dependencies
 * are read back from the same object. Messages about bad tag values are gathered in Logged(),
 * which table-driven tests clear before each case.
 */
#include <gtest/gtest.h>

#include <string>

#include "Runtime/Shaders/lumaform/ShaderTags.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Pass.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/SubShader.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Tests/Runtime/Shaders/ShaderTestSupport.h"

using namespace Lumaform;

namespace
{
std::string LightModePass(const char* mode)
{
    return std::string("Pass { Tags { \"LightMode\" = \"") + mode + "\" } }";
}

class IntShaderTest : public ShaderTest
{
protected:
    // Compiled and post-loaded; fails the test when nothing comes back.
    std::unique_ptr<IntShader> Load(const std::string& text)
    {
        std::unique_ptr<IntShader> shader = Compile(text);
        // An ASSERT macro returns without a value and so cannot be used in a function that returns
        // one. A null shader is therefore passed on, and callers assert on it before using it.
        EXPECT_TRUE(shader != nullptr) << DescribeErrors(m_Errors);
        if (shader)
            shader->PostLoad();
        return shader;
    }
};

TEST_F(IntShaderTest, RenderPathChoiceDropsPathsServedAfterAnEarlierPathsSubShader)
{
    std::unique_ptr<IntShader> vertexFirst = Load("Shader \"P\" { SubShader { " + LightModePass("Vertex") + " } SubShader { " +
                                                  LightModePass("ForwardBase") + " } }");
    ASSERT_TRUE(vertexFirst);
    EXPECT_EQ(0, vertexFirst->GetRenderPathSubShader(kRenderPathVertex));
    // Vertex comes earlier in the path order and already has subshader 0. Forward could only be
    // served by subshader 1, which lies after it, so forward is dropped.
    EXPECT_EQ(-1, vertexFirst->GetRenderPathSubShader(kRenderPathForward));
    // No subshader here has a pass for this path, which also gives -1.
    EXPECT_EQ(-1, vertexFirst->GetRenderPathSubShader(kRenderPathDeferred));

    std::unique_ptr<IntShader> forwardFirst = Load("Shader \"P\" { SubShader { " + LightModePass("ForwardBase") + " } SubShader { " +
                                                   LightModePass("Vertex") + " } }");
    ASSERT_TRUE(forwardFirst);
    // The same two passes in the other order keep both paths: forward's subshader 0 does not lie
    // after vertex's subshader 1.
    EXPECT_EQ(1, forwardFirst->GetRenderPathSubShader(kRenderPathVertex));
    EXPECT_EQ(0, forwardFirst->GetRenderPathSubShader(kRenderPathForward));
}

TEST_F(IntShaderTest, TheLightmapPathIsNeverDroppedButCountsForLaterPaths)
{
    std::unique_ptr<IntShader> shader = Load("Shader \"P\" { SubShader { " + LightModePass("ForwardBase") + " } SubShader { " +
                                             LightModePass("VertexLM") + " } SubShader { " + LightModePass("PrepassBase") + " } }");
    ASSERT_TRUE(shader);
    EXPECT_EQ(-1, shader->GetRenderPathSubShader(kRenderPathVertex));
    EXPECT_EQ(1, shader->GetRenderPathSubShader(kRenderPathVertexLightmaps));
    EXPECT_EQ(0, shader->GetRenderPathSubShader(kRenderPathForward));
    // Path 1 chose subshader 1, before subshader 2.
    EXPECT_EQ(-1, shader->GetRenderPathSubShader(kRenderPathDeferred));

    std::unique_ptr<IntShader> lightmapAfterVertex = Load("Shader \"P\" { SubShader { " + LightModePass("Vertex") + " } SubShader { " +
                                                          LightModePass("VertexLM") + " } }");
    ASSERT_TRUE(lightmapAfterVertex);
    // Subshader 1 lies after vertex's subshader 0, the position that cost forward its place in the
    // test above, yet the lightmap path keeps it.
    EXPECT_EQ(1, lightmapAfterVertex->GetRenderPathSubShader(kRenderPathVertexLightmaps));
}

TEST_F(IntShaderTest, MaximumLODSkipsCostlierSubShadersUntilReset)
{
    // A pass without tags serves the vertex and forward paths, so only those two have a subshader
    // to lose or change below.
    std::unique_ptr<IntShader> shader = Load("Shader \"L\" { SubShader { LOD 200 Pass { } } SubShader { LOD 100 Pass { } } }");
    ASSERT_TRUE(shader);
    EXPECT_EQ(0, shader->GetRenderPathSubShader(kRenderPathVertex));
    EXPECT_EQ(0, shader->GetRenderPathSubShader(kRenderPathForward));

    // 150 rules out the subshader with LOD 200 and leaves the one with 100. The choice is made
    // again at once, without another PostLoad.
    shader->SetMaximumLOD(150);
    for (int path = 0; path < kRenderPathCount; ++path)
    {
        if (path == kRenderPathVertex || path == kRenderPathForward)
            EXPECT_EQ(1, shader->GetRenderPathSubShader(path)) << path;
        else
            EXPECT_EQ(-1, shader->GetRenderPathSubShader(path)) << path;
    }
    // -1 removes the shader's own limit, which brings subshader 0 back.
    shader->SetMaximumLOD(-1);
    EXPECT_EQ(0, shader->GetRenderPathSubShader(kRenderPathVertex));
    EXPECT_EQ(0, shader->GetRenderPathSubShader(kRenderPathForward));

    // The global limit counts while the shader has none of its own.
    SetGlobalMaximumLODValue(99);
    // Makes the choice again under the new global limit. 99 is below both 200 and 100, so no
    // subshader is left.
    shader->PostLoad();
    EXPECT_EQ(-1, shader->GetRenderPathSubShader(kRenderPathVertex));
}

TEST_F(IntShaderTest, QueueTagOfTheFirstSubShader)
{
    struct Case
    {
        const char* value;
        int queue;
        // Null when the value has to be accepted without a message.
        const char* logged;
    } cases[] = {
        {"Geometry+1", 2001, nullptr},
        {"transparent", 3000, nullptr},
        {"Overlay-10", 3990, nullptr},
        {"Foo", 2000, "Undefined Queue: 'Foo'"},
        {"1500", 2000, "Undefined Queue: '1500'"},
    };
    for (const Case& c : cases)
    {
        Logged().clear();
        // The second subshader asks for Overlay in each case. If its tag counted, the results
        // would not follow the value under test.
        std::unique_ptr<IntShader> shader =
            Load(std::string("Shader \"Q\" { SubShader { Tags { \"Queue\" = \"") + c.value + "\" } Pass { } } SubShader { Tags { \"Queue\" = \"Overlay\" } Pass { } } }");
        ASSERT_TRUE(shader);
        EXPECT_EQ(c.queue, shader->GetRenderQueue()) << c.value;
        if (c.logged != nullptr)
        {
            ASSERT_EQ(1u, Logged().size()) << c.value;
            EXPECT_EQ(c.logged, Logged()[0]);
        }
        else
            EXPECT_TRUE(Logged().empty()) << c.value;
    }
}

TEST_F(IntShaderTest, IgnoreProjectorAndTagQueries)
{
    std::unique_ptr<IntShader> shader = Load(
        "Shader \"T\" { SubShader { Tags { \"IgnoreProjector\" = \"TRUE\" } Pass { } } SubShader { Tags { \"RenderType\" = \"Opaque\" } Pass { } } }");
    ASSERT_TRUE(shader);
    EXPECT_TRUE(shader->GetIgnoreProjector());
    int renderType = GetShaderTagID("RenderType");
    // RenderType is set on the second subshader only. With true the search does not get that far
    // and gives -1; with false it goes on and finds the tag.
    EXPECT_EQ(-1, shader->GetTag(renderType, true));
    // Tag IDs ignore case: the shader says Opaque and the ID is asked for as opaque.
    EXPECT_EQ(GetShaderTagID("opaque"), shader->GetTag(renderType, false));

    std::unique_ptr<IntShader> plain = Load("Shader \"T\" { SubShader { Tags { \"IgnoreProjector\" = \"False\" } Pass { } } }");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->GetIgnoreProjector());
}

TEST_F(IntShaderTest, LightModesAndOptionsOfPasses)
{
    struct Case
    {
        const char* tags;
        LightMode mode;
        uint32_t options;
        const char* logged;
    } cases[] = {
        {"", kLightModeAlways, 0, nullptr},
        {"\"LightMode\" = \"forwardbase\"", kLightModeForwardBase, 0, nullptr},
        {"\"LightMode\" = \"ShadowCollector\"", kLightModeShadowCollector, 0, nullptr},
        {"\"LightMode\" = \"Bogus\"", kLightModeAlways, 0, "Invalid lightMode: Bogus"},
        {"\"RequireOptions\" = \"SoftVegetation\"", kLightModeAlways, 1, nullptr},
        {"\"RequireOptions\" = \"Other\"", kLightModeAlways, 0, nullptr},
    };
    for (const Case& c : cases)
    {
        Logged().clear();
        std::unique_ptr<IntShader> shader = Load(std::string("Shader \"M\" { SubShader { Pass { Tags { ") + c.tags + " } } } }");
        ASSERT_TRUE(shader);
        Pass& pass = *shader->GetSubShader(0).GetPass(0);
        EXPECT_EQ(c.mode, pass.ComputeLightMode()) << c.tags;
        // The light mode sits in the upper 16 bits and the options in the lower ones.
        // SoftVegetation is option bit 0, so that case expects the mode shifted up with 1 added.
        EXPECT_EQ(((uint32_t)c.mode << 16) | c.options, pass.GetLightModeAndOptions()) << c.tags;
        if (c.logged != nullptr)
        {
            // Only the first message is compared, so the same complaint may be logged more than
            // once.
            ASSERT_FALSE(Logged().empty()) << c.tags;
            EXPECT_EQ(c.logged, Logged()[0]);
        }
        else
            EXPECT_TRUE(Logged().empty()) << c.tags;
    }

    std::unique_ptr<IntShader> lit = Load("Shader \"M\" { SubShader { Pass { Lighting On } } }");
    ASSERT_TRUE(lit);
    // Without a LightMode tag, fixed-function lighting turns the pass into a vertex-lit one
    // instead of Always.
    EXPECT_EQ(kLightModeVertex, lit->GetSubShader(0).GetPass(0)->ComputeLightMode());
}

TEST_F(IntShaderTest, RenderPathMasks)
{
    struct Case
    {
        const char* passes;
        // One bit for each render path, 1 shifted by the path number: vertex 1, vertex lightmaps
        // 2, forward 4, deferred 8. A mask of 5 is vertex plus forward.
        uint32_t mask;
        bool forwardAdd;
    } cases[] = {
        {"Pass { } Pass { Color (1,0,0,1) }", 5, false},
        {"Pass { Lighting On }", 1, false},
        {"Pass { Tags { \"LightMode\" = \"Vertex\" } } Pass { Tags { \"LightMode\" = \"ForwardBase\" } }", 5, false},
        {"Pass { Tags { \"LightMode\" = \"VertexLMRGBM\" } }", 2, false},
        {"Pass { Tags { \"LightMode\" = \"PrepassFinal\" } }", 8, false},
        {"Pass { Tags { \"LightMode\" = \"ForwardAdd\" } } Pass { }", 5, true},
        {"Pass { Tags { \"LightMode\" = \"ForwardBase\" } } Pass { }", 4, false},
        {"Pass { Tags { \"LightMode\" = \"ShadowCaster\" } } Pass { Tags { \"LightMode\" = \"ShadowCollector\" } }", 0, false},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<IntShader> shader = Load(std::string("Shader \"R\" { SubShader { ") + c.passes + " } }");
        ASSERT_TRUE(shader);
        EXPECT_EQ(c.mask, shader->GetSubShader(0).GetRenderPathMask()) << c.passes;
        EXPECT_EQ(c.forwardAdd, shader->GetSubShader(0).HasForwardAddPass()) << c.passes;
        // Shadow passes alone serve no path, so the shader ends up without a subshader for any of
        // them.
        if (c.mask == 0)
        {
            for (int path = 0; path < kRenderPathCount; ++path)
                EXPECT_EQ(-1, shader->GetRenderPathSubShader(path)) << c.passes;
        }
    }
}

TEST_F(IntShaderTest, ForwardAddPassWithShadowKeywordsIsNoted)
{
    std::unique_ptr<IntShader> shader = Load(
        "Shader \"S\" { SubShader { Pass { Tags { \"LightMode\" = \"ForwardAdd\" }"
        " Program \"vp\" { SubProgram \"gles \" { Keywords { \"SHADOWS_DEPTH\" } \"!!GLESv\" } SubProgram \"gles \" { \"!!GLESw\" } }"
        " Program \"fp\" { SubProgram \"gles \" { \"!!GLESf\" } } } } }");
    ASSERT_TRUE(shader);
    // One vertex variant has a shadow keyword and the other has none; a single such variant is
    // enough to set the flag.
    EXPECT_TRUE(shader->GetSubShader(0).ForwardAddUsesShadows());
}

TEST_F(IntShaderTest, PropertiesDependenciesAndTheirCopies)
{
    std::unique_ptr<IntShader> shader = Load(
        "Shader \"D\" { Properties { _Color (\"C\", Color) = (1, 0.5, 0.25, 1) _Shine (\"S\", Range (0.01, 1)) = 0.078125"
        " _Offset (\"O\", Vector) = (1, 2, 3, 4) _MainTex (\"T\", 2D) = \"white\" { TexGen EyeLinear } }"
        " SubShader { Pass { } } Dependency \"BaseMap\" = \"Diffuse\" }");
    ASSERT_TRUE(shader);
    PropertySheet* defaults = shader->GetDefaultProperties();
    ASSERT_TRUE(defaults != nullptr);
    FastPropertyName color, shine, offset, mainTex;
    color.Init("_Color");
    shine.Init("_Shine");
    offset.Init("_Offset");
    mainTex.Init("_MainTex");
    EXPECT_TRUE(defaults->IsColorProperty(color));
    // Colors are read through GetVector like plain vectors, with green in y and blue in z. The
    // values come back as written in the shader text.
    EXPECT_FLOAT_EQ(0.5f, defaults->GetVector(color)->y);
    EXPECT_FLOAT_EQ(0.078125f, *defaults->GetFloat(shine));
    EXPECT_FLOAT_EQ(4.0f, defaults->GetVector(offset)->w);
    ASSERT_TRUE(defaults->GetTexEnv(mainTex) != nullptr);
    // The TexGen named in the property block ends up on the default texture's TexEnv.
    EXPECT_EQ(3, defaults->GetTexEnv(mainTex)->GetTexGen());

    // A sheet of its own holding the same defaults. The caller has to release it, unlike the
    // default sheet, which is only borrowed from the shader.
    PropertySheet* copy = shader->MakeProperties();
    EXPECT_NE(defaults, copy);
    EXPECT_FLOAT_EQ(0.25f, copy->GetVector(color)->z);
    copy->Release();

    ASSERT_TRUE(shader->GetDependency("BaseMap") != nullptr);
    EXPECT_EQ("Diffuse", *shader->GetDependency("BaseMap"));
    // Dependency names are matched exactly, unlike tag values, and an unknown one gives null.
    EXPECT_TRUE(shader->GetDependency("basemap") == nullptr);
}
}
