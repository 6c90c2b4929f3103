/*
 * Checks that the shader system can be started, cleaned up and started again within one process.
 * The tests compare global state before and after a restart: the property sheet, the LOD limit,
 * names, tags, keywords and default texture environments. The last one compiles and applies the
 * same shader in two rounds and compares the recorded device calls. The fixture has already
 * started the system when a test body begins.
 */
#include <gtest/gtest.h>

#include <limits.h>

#include "Runtime/Shaders/lumaform/ShaderTags.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/GrabTextures.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Pass.h"
#include "Runtime/Shaders/PropertyLookups.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/Base/ShaderKeywords.h"
#include "Runtime/Shaders/ShaderSystem.h"
#include "Runtime/Shaders/SubShader.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/GfxDevice/Types/TextureStage.h"
#include "Tests/Runtime/Shaders/ShaderPropertyTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderTestSupport.h"

using namespace Lumaform;

namespace
{
class ShaderSystemTest : public ShaderTest
{
};

TEST_F(ShaderSystemTest, StartsOnceAndAgainAfterCleanUp)
{
    ASSERT_TRUE(IsShaderSystemStarted());
    PropertySheet* global = GetGlobalPropertySheet();
    ASSERT_TRUE(global != nullptr);
    SetGlobalMaximumLODValue(300);
    // A start while already running changes nothing: the sheet pointer is the same and the limit
    // is still 300.
    InitShaderSystem();
    EXPECT_EQ(global, GetGlobalPropertySheet());
    EXPECT_EQ(300, GetGlobalMaximumLOD());

    CleanupShaderSystem();
    EXPECT_FALSE(IsShaderSystemStarted());
    EXPECT_TRUE(GetGlobalPropertySheet() == nullptr);

    InitShaderSystem();
    EXPECT_TRUE(IsShaderSystemStarted());
    EXPECT_TRUE(GetGlobalPropertySheet() != nullptr);
    // A real restart drops the limit of 300 and returns to INT_MAX, which excludes no LOD value.
    EXPECT_EQ(INT_MAX, GetGlobalMaximumLOD());
    FastPropertyName grab;
    grab.Init("_GrabTexture");
    EXPECT_EQ(grab.index, GetDefaultGrabTextureName());
}

TEST_F(ShaderSystemTest, CleanUpEmptiesNamesTagsKeywordsAndDefaultEnvironments)
{
    FastPropertyName first;
    first.Init("_SomethingFirst");
    GetShaderTagID("SomeTag");
    int keyword = GetShaderKeywordIndex("MY_KEYWORD");
    FakeTexture texture(5);
    // Setting the texture links the default environment into the texture's own list, so clean-up
    // has to undo both sides.
    GetDefaultTexEnv(kTexDim2D).SetTexture(texture.GetTextureID(), 2, &texture, nullptr);
    ASSERT_TRUE(GetDefaultTexEnv(kTexDim2D).IsListed());

    CleanupShaderSystem();
    EXPECT_FALSE(GetDefaultTexEnv(kTexDim2D).IsListed());
    EXPECT_TRUE(texture.GetTexEnvs().empty());
    // Only the texture link is cleared; the environment keeps the dimension it serves.
    EXPECT_EQ(kTexDim2D, GetDefaultTexEnv(kTexDim2D).GetDimension());
    EXPECT_EQ(kTexDim2D, GetDefaultTexEnv(kTexDim2D).GetExpectedDimension());
    EXPECT_EQ("<unknown tag>", GetShaderTagName(0));
    InitShaderSystem();

    // Property names are numbered afresh; the keyword table has only its built-in entries.
    FastPropertyName again;
    again.Init("_Other");
    EXPECT_LE(again.index, first.index);
    // The first custom keyword after the restart gets the number MY_KEYWORD had, which shows that
    // the old entry is gone.
    EXPECT_EQ(keyword, GetShaderKeywordIndex("ANOTHER_KEYWORD"));
}

TEST_F(ShaderSystemTest, AShaderCompiledAfterASecondStartDrawsAsBefore)
{
    const std::string text = "Shader \"Default\" {\tSubShader { Tags { \"ForceSupported\" = \"True\" } Pass{ Cull Off"
                             " SetTexture[_Dummy] { constantColor (1,0,1,1) combine constant }}}\t \n}";
    std::vector<std::string> first;
    for (int round = 0; round < 2; ++round)
    {
        std::unique_ptr<IntShader> shader = Compile(text);
        ASSERT_TRUE(shader != nullptr) << round << DescribeErrors(m_Errors);
        shader->PostLoad();
        EXPECT_EQ(2000, shader->GetRenderQueue());
        ASSERT_EQ(1, shader->GetSubShaderCount());
        Pass& pass = *shader->GetSubShader(0).GetPass(0);
        // Drops the calls recorded earlier, so that the comparison covers just this pass being
        // applied.
        m_Device.calls.clear();
        const ChannelAssigns* channels = pass.ApplyPass(shader->GetDefaultProperties());
        ASSERT_TRUE(channels != nullptr);
        EXPECT_EQ(kShaderChannelVertex, channels->GetSourceForTarget(kVertexCompVertex));
        ASSERT_EQ(1, pass.GetTextureStageCount());
        EXPECT_FLOAT_EQ(1.0f, pass.GetTextureStages()[0].constantColor.b.val);
        EXPECT_EQ(kCullOff, static_cast<const DeviceRasterState*>(m_Device.GetCurrentRasterState())->sourceState.cullMode);
        if (round == 0)
            first = m_Device.calls;
        else
            EXPECT_EQ(first, m_Device.calls);
        // The shader has to be destroyed before the system it was compiled under is cleaned up.
        // Each round ends with the system started, as the next round and TearDown expect.
        shader.reset();
        CleanupShaderSystem();
        InitShaderSystem();
    }
}
}
