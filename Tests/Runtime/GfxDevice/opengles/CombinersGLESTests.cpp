#include "Runtime/GfxDevice/opengles/GfxDeviceGLES.h"

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/VertexLitDrawing.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/GfxDevice/Types/TextureStage.h"
#include "Tests/Runtime/GfxDevice/opengles/GLESDeviceTest.h"
#include "Tests/Runtime/Shaders/ShaderPropertyTestSupport.h"

namespace
{
// Combiner words: scale in bits 24-31, first argument 16-23, operation 8-15, second argument 0-7.
uint32_t Word(uint32_t operation, uint32_t first, uint32_t second, uint32_t scale = 1)
{
    return scale << 24 | first << 16 | operation << 8 | second;
}

const uint32_t kPrevious = 0, kTexture = 1, kPrimary = 3, kAlpha = 4;
const uint32_t kModulate = 1, kDot3RGB = 6;
// Three-argument form (bit 7 of the operation byte): interpolate by the third argument's alpha.
const uint32_t kInterpolateByPrimary = 0x80 | kPrimary;
// Three-argument kind 1 (bits 5-6 of the operation byte): a multiply-add.
const uint32_t kMultiplyAdd = 0x80 | 1u << 5;

class CombinersGLESTest : public GLESDeviceTest
{
protected:
    void SetUp() override
    {
        GLESDeviceTest::SetUp();
        InitShaderPropertyGlobals();
        m_Name = PropertyName("_MainTex").index;
        m_Sheet.SetTexture(PropertyName("_MainTex"), &m_Flat);
    }
    void TearDown() override
    {
        m_Sheet.SetTexture(PropertyName("_MainTex"), nullptr);
        CleanupShaderPropertyGlobals();
        SetVertexLitDrawing(false);
        GLESDeviceTest::TearDown();
    }

    TextureStage Stage(uint32_t color, uint32_t alpha) const
    {
        TextureStage stage;
        stage.textureName = m_Name;
        stage.colorCombiner = color;
        stage.alphaCombiner = alpha;
        return stage;
    }

    // The texture-environment calls of the recorded ones, in order.
    static std::vector<std::string> EnvCalls(const GLCallRecorder& recorder)
    {
        std::vector<std::string> out;
        const std::string prefix = "(" + std::to_string(GL_TEXTURE_ENV) + ",";
        for (const std::string& call : recorder.Calls())
        {
            if (call.rfind("glTexEnv", 0) == 0 && call.find(prefix) != std::string::npos)
                out.push_back(call);
        }
        return out;
    }

    static std::string Env(GLenum name, long long value)
    {
        return GLCall("glTexEnvi", {GL_TEXTURE_ENV, name, value});
    }

    int m_Name = -1;
    FakeTexture m_Flat{7, 2};
    FakeTexture m_Cube{8, 4};
    Lumaform::PropertySheet m_Sheet;
};
}

TEST_F(CombinersGLESTest, AModulateStageSendsItsCombinerOnce)
{
    const TextureStage stages[1] = {Stage(Word(kModulate, kTexture, kPrevious), Word(kModulate, kTexture | kAlpha, kPrevious | kAlpha, 2))};
    TextureCombinersHandle set = Device().CreateTextureCombiners(1, stages, &m_Sheet, false, false);
    ASSERT_TRUE(set.IsValid());
    GLCallRecorder recorder;
    Device().SetTextureCombiners(set, &m_Sheet);
    EXPECT_EQ((std::vector<std::string>{
                  Env(GL_TEXTURE_ENV_MODE, GL_COMBINE), Env(GL_COMBINE_RGB, GL_MODULATE), Env(GL_SRC0_RGB, GL_TEXTURE),
                  Env(GL_OPERAND0_RGB, GL_SRC_COLOR), Env(GL_SRC1_RGB, GL_PREVIOUS), Env(GL_OPERAND1_RGB, GL_SRC_COLOR),
                  "glTexEnvf(" + std::to_string(GL_TEXTURE_ENV) + ", " + std::to_string(GL_RGB_SCALE) + ", 1)",
                  Env(GL_COMBINE_ALPHA, GL_MODULATE), Env(GL_SRC0_ALPHA, GL_TEXTURE), Env(GL_OPERAND0_ALPHA, GL_SRC_ALPHA),
                  Env(GL_SRC1_ALPHA, GL_PREVIOUS), Env(GL_OPERAND1_ALPHA, GL_SRC_ALPHA),
                  "glTexEnvf(" + std::to_string(GL_TEXTURE_ENV) + ", " + std::to_string(GL_ALPHA_SCALE) + ", 2)"}),
              EnvCalls(recorder));
    EXPECT_EQ((std::vector<std::string>{GLCall("glBindTexture", {GL_TEXTURE_2D, 7})}), recorder.CallsTo("glBindTexture"));
    recorder.Clear();
    Device().SetTextureCombiners(set, &m_Sheet);
    EXPECT_TRUE(recorder.Calls().empty());
    Device().DeleteTextureCombiners(set);
    EXPECT_FALSE(set.IsValid());
}

TEST_F(CombinersGLESTest, InterpolationTakesTheThirdArgumentsAlpha)
{
    const TextureStage stages[1] = {Stage(Word(kInterpolateByPrimary, kTexture, kPrevious), Word(0, kTexture | kAlpha, 0))};
    TextureCombinersHandle set = Device().CreateTextureCombiners(1, stages, &m_Sheet, false, false);
    ASSERT_TRUE(set.IsValid());
    GLCallRecorder recorder;
    Device().SetTextureCombiners(set, &m_Sheet);
    const std::vector<std::string> calls = EnvCalls(recorder);
    ASSERT_GE(calls.size(), 9u);
    EXPECT_EQ(Env(GL_COMBINE_RGB, GL_INTERPOLATE), calls[1]);
    EXPECT_EQ(Env(GL_SRC2_RGB, GL_PRIMARY_COLOR), calls[6]);
    EXPECT_EQ(Env(GL_OPERAND2_RGB, GL_SRC_ALPHA), calls[7]);
    EXPECT_EQ(Env(GL_COMBINE_ALPHA, GL_REPLACE), calls[9]);
    Device().DeleteTextureCombiners(set);
}

TEST_F(CombinersGLESTest, ADotProductSendsNoAlpha)
{
    const TextureStage stages[1] = {Stage(Word(kDot3RGB, kTexture, kPrimary), Word(kModulate, kTexture | kAlpha, kPrevious | kAlpha))};
    TextureCombinersHandle set = Device().CreateTextureCombiners(1, stages, &m_Sheet, false, false);
    GLCallRecorder recorder;
    Device().SetTextureCombiners(set, &m_Sheet);
    const std::vector<std::string> calls = EnvCalls(recorder);
    EXPECT_EQ(7u, calls.size());
    EXPECT_EQ(Env(GL_COMBINE_RGB, GL_DOT3_RGB), calls.at(1));
    EXPECT_EQ(stages[0].alphaCombiner, Device().GetState().textures[0].alphaCombiner);
    Device().DeleteTextureCombiners(set);
}

TEST_F(CombinersGLESTest, SetsTheDeviceCannotRunAreRefused)
{
    TextureStage nine[9];
    for (TextureStage& s : nine)
        s = Stage(Word(kModulate, kTexture, kPrevious), Word(kModulate, kTexture, kPrevious));
    EXPECT_FALSE(Device().CreateTextureCombiners(9, nine, &m_Sheet, false, false).IsValid());
    TextureCombinersHandle eight = Device().CreateTextureCombiners(8, nine, &m_Sheet, false, false);
    EXPECT_TRUE(eight.IsValid());
    Device().DeleteTextureCombiners(eight);

    const TextureStage multiplyAdd[1] = {Stage(Word(kMultiplyAdd, kTexture, kPrevious), Word(0, kTexture, 0))};
    EXPECT_FALSE(Device().CreateTextureCombiners(1, multiplyAdd, &m_Sheet, false, false).IsValid());

    m_Sheet.SetTexture(PropertyName("_MainTex"), &m_Cube);
    EXPECT_FALSE(Device().CreateTextureCombiners(1, nine, &m_Sheet, false, false).IsValid());
}

TEST_F(CombinersGLESTest, FewerStagesSwitchTheUnitsAboveOff)
{
    TextureStage three[3];
    for (TextureStage& s : three)
        s = Stage(Word(kModulate, kTexture, kPrevious), Word(kModulate, kTexture, kPrevious));
    TextureCombinersHandle big = Device().CreateTextureCombiners(3, three, &m_Sheet, false, false);
    TextureCombinersHandle small = Device().CreateTextureCombiners(1, three, &m_Sheet, false, false);
    Device().SetTextureCombiners(big, &m_Sheet);
    const float eyeMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    Device().SetTextureTransform(2, kTexDim2D, 3, true, eyeMatrix);
    EXPECT_TRUE(Device().IsPositionRequiredForTexGen());
    GLCallRecorder recorder;
    Device().SetTextureCombiners(small, &m_Sheet);
    EXPECT_EQ((std::vector<std::string>{GLCall("glActiveTexture", {GL_TEXTURE1}), GLCall("glActiveTexture", {GL_TEXTURE2}),
                                        GLCall("glActiveTexture", {GL_TEXTURE0})}),
              recorder.CallsTo("glActiveTexture"));
    EXPECT_EQ((std::vector<std::string>{GLCall("glDisable", {GL_TEXTURE_2D}), GLCall("glDisable", {GL_TEXTURE_2D})}),
              recorder.CallsTo("glDisable"));
    EXPECT_FALSE(Device().IsPositionRequiredForTexGen());
    EXPECT_EQ(0, Device().GetState().activeTextureUnit);
    Device().DeleteTextureCombiners(big);
    Device().DeleteTextureCombiners(small);
}

TEST_F(CombinersGLESTest, TheRenderLoopsCachingSkipsARepeatedSet)
{
    TextureStage stages[1] = {Stage(Word(kModulate, kTexture, kPrevious), Word(kModulate, kTexture, kPrevious))};
    stages[0].hasConstantColor = true;
    stages[0].constantColor.g.val = 1.0f;
    TextureCombinersHandle set = Device().CreateTextureCombiners(1, stages, &m_Sheet, false, false);
    Device().SetTextureCombiners(set, &m_Sheet);
    GLCallRecorder recorder;
    Device().SetTextureCombiners(set, &m_Sheet);
    EXPECT_EQ((std::vector<std::string>{"glTexEnvfv(" + std::to_string(GL_TEXTURE_ENV) + ", " +
                                        std::to_string(GL_TEXTURE_ENV_COLOR) + ", ptr)"}),
              recorder.Calls());
    SetVertexLitDrawing(true);
    recorder.Clear();
    Device().SetTextureCombiners(set, &m_Sheet);
    EXPECT_TRUE(recorder.Calls().empty());
    Device().ResetCachedStateObjects();
    Device().SetTextureCombiners(set, &m_Sheet);
    EXPECT_EQ(1u, recorder.Count("glTexEnvfv"));
    Device().DeleteTextureCombiners(set);
}
