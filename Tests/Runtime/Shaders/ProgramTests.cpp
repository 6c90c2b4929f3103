/*
 * Checks how a program chooses the variant that fits the enabled keywords best, and how its
 * variants affect its usability, channel mask and shadow flag. The choice depends on the global
 * g_ShaderKeywords, which tests replace between calls to GetMatchingSubProgram. The remaining
 * tests cover the parameter blocks of a single variant and the reference count under several
 * threads.
 */
#include "Runtime/Shaders/Program.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Runtime/GfxDevice/GpuProgramParams.h"
#include "Runtime/Shaders/Base/ShaderErrors.h"
#include "Runtime/Shaders/Base/ShaderKeywords.h"
#include "Runtime/Shaders/SubProgram.h"
#include "Tests/Runtime/GfxDevice/ScopedNullGfxDevice.h"

namespace
{
using Lumaform::Program;

ShaderKeywordSet Keywords(const std::vector<const char*>& names)
{
    ShaderKeywordSet set;
    for (const char* name : names)
        set.Enable(GetShaderKeywordIndex(name));
    return set;
}

// The keyword set is global to the process, so it is reset on both sides of a test to keep one
// test's keywords from steering another's choice.
class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override { g_ShaderKeywords.Reset(); }
    void TearDown() override { g_ShaderKeywords.Reset(); }

    // Returns a raw pointer that most tests hand to a program; a test that keeps the variant to
    // itself has to delete it. The errors are dropped with the local list.
    SubProgram* NewSub()
    {
        ShaderErrors errors;
        return new SubProgram("!!ARBfp1.0\nEND\n", errors);
    }

    ScopedNullGfxDevice m_Device;
};

TEST_F(ProgramTest, VariantScores)
{
    struct Case { std::vector<std::vector<const char*>> variants; std::vector<const char*> enabled; int want; };
    // The last number is the index of the variant expected. In turn: an exact fit beats both fewer
    // and extra keywords; the plain variant wins when nothing is enabled; a tie goes to the first
    // one added; two matching keywords beat one; and a lone variant is chosen even when it matches
    // nothing.
    const Case cases[] = {
        {{{}, {"KW_A"}, {"KW_A", "KW_B"}}, {"KW_A"}, 1},
        {{{"KW_A"}, {}}, {}, 1},
        {{{"KW_A"}, {"KW_B"}}, {}, 0},
        {{{"KW_A", "KW_B"}, {"KW_B"}}, {"KW_A", "KW_B"}, 0},
        {{{"KW_C"}}, {"KW_A"}, 0},
    };
    for (size_t c = 0; c < sizeof(cases) / sizeof(cases[0]); ++c)
    {
        Program* program = new Program((int)cases[c].variants.size());
        std::vector<SubProgram*> subs;
        for (const auto& variant : cases[c].variants)
        {
            subs.push_back(NewSub());
            program->AddSubProgram(subs.back(), Keywords(variant));
        }
        g_ShaderKeywords = Keywords(cases[c].enabled);
        EXPECT_EQ(subs[cases[c].want], program->GetMatchingSubProgram()) << "case " << c;
        EXPECT_TRUE(program->IsUsable());
        program->Release();
    }
}

TEST_F(ProgramTest, ChangingTheEnabledSetChangesTheChoice)
{
    Program program(2);
    SubProgram* plain = NewSub();
    SubProgram* withA = NewSub();
    program.AddSubProgram(plain, Keywords({}));
    program.AddSubProgram(withA, Keywords({"KW_A"}));
    EXPECT_EQ(plain, program.GetMatchingSubProgram());
    // Asking twice with the same set covers a repeated lookup; the changes below show that an
    // earlier choice does not stick.
    EXPECT_EQ(plain, program.GetMatchingSubProgram());
    g_ShaderKeywords = Keywords({"KW_A"});
    EXPECT_EQ(withA, program.GetMatchingSubProgram());
    g_ShaderKeywords.Reset();
    EXPECT_EQ(plain, program.GetMatchingSubProgram());
}

TEST_F(ProgramTest, NoVariantsGivesNullEveryTime)
{
    Program program(0);
    EXPECT_EQ(nullptr, program.GetMatchingSubProgram());
    EXPECT_EQ(nullptr, program.GetMatchingSubProgram());
    g_ShaderKeywords = Keywords({"KW_A"});
    EXPECT_EQ(nullptr, program.GetMatchingSubProgram());
    EXPECT_FALSE(program.IsUsable());
    // Adding a null variant does not make the program usable.
    program.AddSubProgram(nullptr, Keywords({}));
    EXPECT_FALSE(program.IsUsable());
}

TEST_F(ProgramTest, UnusableVariantMarksTheProgramFailed)
{
    // On a GL ES device a text it cannot take gives no device program.
    ScopedNullGfxDevice gles(kGfxRendererOpenGLES20);
    Program program(1);
    ShaderErrors errors;
    program.AddSubProgram(new SubProgram("!!ARBfp1.0\nEND\n", errors), Keywords({}));
    EXPECT_FALSE(program.IsUsable());
    // The failed variant is not kept, so the count stays 0 and there is nothing to match.
    EXPECT_EQ(0, program.GetSubProgramCount());
    EXPECT_EQ(nullptr, program.GetMatchingSubProgram());
}

TEST_F(ProgramTest, ShadowKeywordsAndSourceChannels)
{
    Program program(2);
    SubProgram* a = NewSub();
    SubProgram* b = NewSub();
    int sources[kVertexCompCount];
    for (int& s : sources)
        s = -1;
    // Each variant gets its own source mask, and the program joins them: 0x1 | 0x4 = 0x5.
    a->GetChannels().Load(sources, 0, 0x1);
    b->GetChannels().Load(sources, 0, 0x4);
    program.AddSubProgram(a, Keywords({"KW_A"}));
    program.AddSubProgram(b, Keywords({"SHADOWS_CUBE"}));
    EXPECT_EQ(0x5u, program.GetSourceChannels());
    // One variant with a shadow keyword is enough, and adding it sets the flag without a call to
    // ComputeUsesShadowKeywords.
    EXPECT_TRUE(program.UsesShadowKeywords());

    Program plain(1);
    plain.AddSubProgram(NewSub(), Keywords({"KW_A"}));
    plain.ComputeUsesShadowKeywords();
    EXPECT_FALSE(plain.UsesShadowKeywords());
}

TEST_F(ProgramTest, ParameterBlocksPerFogMode)
{
    SubProgram* sub = NewSub();
    EXPECT_EQ(1, sub->GetParameterBlockCount());
    // With a single block every fog mode refers to the same parameters; with four blocks the modes
    // stop sharing.
    EXPECT_EQ(&sub->GetParams(kFogDisabled), &sub->GetParams(kFogExp2));
    sub->SetParameterBlocks(true);
    EXPECT_EQ(4, sub->GetParameterBlockCount());
    EXPECT_NE(&sub->GetParams(kFogDisabled), &sub->GetParams(kFogLinear));
    EXPECT_NE(&sub->GetParams(kFogExp), &sub->GetParams(kFogExp2));
    sub->SetParameterBlocks(false);
    EXPECT_EQ(&sub->GetParams(kFogLinear), &sub->GetParams(kFogExp));
    // Destroy lets go of the device program but not of the object, which still has to be deleted.
    sub->Destroy();
    EXPECT_EQ(nullptr, sub->GetGpuProgram());
    delete sub;
}

TEST(ThreadSharedObjectTest, ConcurrentAddRefReleaseEndsAtOne)
{
    Program* program = new Program(0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([program] {
            for (int i = 0; i < 100000; ++i)
            {
                program->AddRef();
                program->Release();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(1, program->GetRefCount());
    program->Release();
}

} // namespace
