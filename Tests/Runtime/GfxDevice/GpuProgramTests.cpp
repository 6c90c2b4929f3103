/*
 * Follows a program text through its stages: the marker at its start gives a kind, kind and
 * renderer decide whether it is supported, and creation then returns a program, reports an error
 * or refuses quietly. Real GL programs are replaced by a fake that a factory hook returns, so no
 * GL context is needed. The factory and the global device are process-wide, and the tests that set
 * them clear them again.
 */
#include "Runtime/GfxDevice/GpuProgram.h"

#include <random>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Runtime/Shaders/Base/ShaderErrors.h"

namespace
{
// Storage whose address stands in for an owner. The tests pass the reference on and compare
// addresses, but do not use it as a SubProgram.
int s_OwnerStorage;
SubProgram& Owner() { return *reinterpret_cast<SubProgram*>(&s_OwnerStorage); }

// Returns the texts alone and checks on the way that each entry is a real error, not a warning,
// and has no line number, which is -1.
std::vector<std::string> Messages(const ShaderErrors& errors)
{
    std::vector<std::string> out;
    for (const ShaderError& e : errors.GetErrors())
    {
        EXPECT_EQ(-1, e.line);
        EXPECT_FALSE(e.warning);
        out.push_back(e.message);
    }
    return out;
}

class FakeGLSLProgram : public GpuProgramGL
{
public:
    // Keeps the text it was given, so a test can see exactly what creation handed to the factory.
    explicit FakeGLSLProgram(const std::string& source) { m_SourceText = source; m_ProgramKind = kGpuProgramGLSL; }
    void ApplyGpuProgram() override {}
};

// Lets a test check that the owner reached the factory unchanged.
SubProgram* s_LastOwner = nullptr;
GpuProgram* MakeFake(SubProgram& owner, const std::string& source)
{
    s_LastOwner = &owner;
    return new FakeGLSLProgram(source);
}
}

TEST(GpuProgram, TextsAreClassifiedByTheirMarker)
{
    struct Case { const char* text; GpuProgramTextKind kind; };
    // Only the start of the text counts, so "!!GLESextra" is still a GLES text. The marker must be
    // complete: "!!GLE" and "3.0-!!ARBvp" are cut short and stay unknown.
    const Case cases[] = {
        {"!!ARBvp1.0\nMOV", kProgramTextDesktopGL}, {"3.0-!!ARBvp1.0 x", kProgramTextDesktopGL},
        {"!!ARBfp1.0", kProgramTextDesktopGL},      {"3.0-!!ARBfp1.0", kProgramTextDesktopGL},
        {"!!GLSL\n", kProgramTextDesktopGL},         {"!!GLES", kProgramTextGLES},
        {"!!GLESextra on the line\n", kProgramTextGLES}, {"!!ATIfs1.0", kProgramTextATIfs},
        {"vs_1_1", kProgramTextOtherPlatform},       {"ps_3_0 dcl", kProgramTextOtherPlatform},
        {"vs_dx11", kProgramTextOtherPlatform},      {"sce_fp_rsx", kProgramTextOtherPlatform},
        {"agal_ps", kProgramTextOtherPlatform},      {"!!GLE", kProgramTextUnknown},
        {"3.0-!!ARBvp", kProgramTextUnknown},        {"", kProgramTextUnknown},
        {"!!error", kProgramTextUnknown},            {"gles", kProgramTextUnknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.kind, ClassifyProgramText(c.text)) << c.text;
}

TEST(GpuProgram, SupportDependsOnTheRendererKind)
{
    struct Case { const char* text; bool null4, gles7, gles8, gles10; };
    // Unknown and empty texts count as supported on each renderer tried here. Reporting them is
    // left to creation, so a true result does not mean that a program can be made.
    const Case cases[] = {
        {"!!GLES\nvoid main(){}", true, false, true, true},
        {"!!ARBvp1.0", true, false, false, false},
        {"vs_2_0", true, false, false, false},
        {"something else", true, true, true, true},
        {"", true, true, true, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.null4, IsProgramTextSupported(c.text, kGfxRendererNull)) << c.text;
        EXPECT_EQ(c.gles7, IsProgramTextSupported(c.text, kGfxRendererOpenGLES)) << c.text;
        EXPECT_EQ(c.gles8, IsProgramTextSupported(c.text, kGfxRendererOpenGLES20)) << c.text;
        EXPECT_EQ(c.gles10, IsProgramTextSupported(c.text, kGfxRendererOpenGLESCompatible)) << c.text;
    }
    // This kind prints a message as well as being refused, so the output is captured and compared.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(IsProgramTextSupported("!!ATIfs1.0", kGfxRendererOpenGLES20));
    EXPECT_EQ("@TODO: found ATIfs1.0 shader; those are not supported anymore\n", testing::internal::GetCapturedStdout());
}

TEST(GpuProgram, SupportAsksTheGlobalDevice)
{
    NullGfxDevice es11(kGfxRendererOpenGLES);
    SetGfxDevice(&es11);
    // Without a renderer argument the kind of the global device decides, so the same text changes
    // its answer when the device is replaced.
    EXPECT_FALSE(IsProgramTextSupported("!!GLES"));
    NullGfxDevice es20(kGfxRendererOpenGLES20);
    SetGfxDevice(&es20);
    EXPECT_TRUE(IsProgramTextSupported("!!GLES"));
    // Both devices are locals of this test, so the global pointer must not outlast them.
    SetGfxDevice(nullptr);
}

TEST(GpuProgram, UnusableTextsAreReported)
{
    struct Case { const char* text; std::vector<std::string> errors; const char* printed; };
    // Each case lists the errors recorded and the text printed. Only the exact "!!error" is
    // treated as a failure already known; "!!errorous text" is merely unrecognized, and its
    // message quotes just the first part.
    const Case cases[] = {
        {"!!error", {}, "Shader had programs with errors, disabling subshader\n"},
        {"", {"Empty program string"}, ""},
        {"!!errorous text", {"Unrecognized program string: !!errorous ..."}, ""},
        {"abcd", {"Unrecognized program string: abcd ..."}, ""},
        {"!!ARBvp1.0 MOV", {}, ""},
        {"3.0-!!ARBfp1.0", {}, ""},
        {"ps_2_0", {}, ""},
        {"!!GLES void main(){}", {}, ""}, // on ES 1.1: refused silently
        {"!!ATIfs1.0", {}, "@TODO: found ATIfs1.0 shader; those are not supported anymore\n"},
    };
    for (const Case& c : cases)
    {
        ShaderErrors errors;
        // Only one capture of stdout can be open at a time, so each pass has to fetch its output
        // before the next one begins.
        testing::internal::CaptureStdout();
        EXPECT_EQ(nullptr, CreateGpuProgramFromSource(Owner(), c.text, errors, kGfxRendererOpenGLES)) << c.text;
        EXPECT_EQ(std::string(c.printed), testing::internal::GetCapturedStdout()) << c.text;
        EXPECT_EQ(c.errors, Messages(errors)) << c.text;
    }
}

TEST(GpuProgram, GLESTextsBecomeProgramsOnES20)
{
    ShaderErrors errors;
    SetGLESProgramFactory(MakeFake);
    for (GfxDeviceRenderer renderer : {kGfxRendererOpenGLES20, kGfxRendererOpenGLESCompatible})
    {
        GpuProgram* program = CreateGpuProgramFromSource(Owner(), "!!GLESx\nvoid main(){}", errors, renderer);
        ASSERT_NE(nullptr, program);
        EXPECT_EQ(&Owner(), s_LastOwner);
        // Just the six characters of "!!GLES" are removed; what follows directly, here the "x",
        // belongs to the source.
        EXPECT_EQ("x\nvoid main(){}", static_cast<FakeGLSLProgram*>(program)->GetSourceText());
        EXPECT_EQ(kGpuProgramGLSL, program->GetProgramKind());
        EXPECT_TRUE(program->IsSupported());
        delete program;
    }
    // The null renderer accepts this text as supported, yet creation gives no program and records
    // no error.
    EXPECT_EQ(nullptr, CreateGpuProgramFromSource(Owner(), "!!GLES", errors, kGfxRendererNull));
    EXPECT_TRUE(errors.IsEmpty());

    // The device's base operation creates programs for its own renderer kind.
    NullGfxDevice device(kGfxRendererOpenGLES20);
    SetGfxDevice(&device);
    GpuProgram* program = device.CreateGpuProgram(Owner(), "!!GLES", errors);
    ASSERT_NE(nullptr, program);
    // A bare marker still makes a program, with an empty source.
    EXPECT_EQ("", static_cast<FakeGLSLProgram*>(program)->GetSourceText());
    delete program;
    SetGfxDevice(nullptr);
    SetGLESProgramFactory(nullptr);
}

TEST(GpuProgram, RandomTextsNeverCrash)
{
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(99);
    // Made of characters that occur in the markers, so that random texts come close to real ones
    // more often.
    const std::string alphabet = "!GLESARBvfp1.0-3_sxerorATI \n";
    SetGLESProgramFactory(MakeFake);
    for (int i = 0; i < 3000; ++i)
    {
        std::string text;
        const int length = int(random() % 16);
        for (int k = 0; k < length; ++k)
            text += alphabet[random() % alphabet.size()];
        ShaderErrors errors;
        testing::internal::CaptureStdout();
        GpuProgram* program = CreateGpuProgramFromSource(Owner(), text, errors, kGfxRendererOpenGLES20);
        // Must be called to end the capture, though the text itself is not of interest.
        testing::internal::GetCapturedStdout();
        const GpuProgramTextKind kind = ClassifyProgramText(text);
        // On ES 2.0 a program appears exactly for GLES texts, and an error exactly for unknown
        // ones, apart from "!!error", which is only printed.
        EXPECT_EQ(kind == kProgramTextGLES, program != nullptr) << text;
        EXPECT_EQ(kind == kProgramTextUnknown && text != "!!error", errors.HasErrors()) << text;
        delete program;
    }
    SetGLESProgramFactory(nullptr);
}
