/*
 * Implements the fixture and the recording device for shader tests. SetUp installs the device, a
 * fake program factory, the log capture and the look-up hook, then starts the shader system;
 * TearDown takes them away again. Compiled shaders then drive the device, which writes a short
 * text for each pass-state call so that tests can compare sequences. The log and the registry are
 * static because the hooks are plain functions without access to the fixture.
 */
#include "Tests/Runtime/Shaders/ShaderTestSupport.h"

#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/Shaders/ShaderBuilder.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"
#include "Runtime/Shaders/ShaderSystem.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Applying does nothing, so programs can be bound without a real graphics context.
class FakeGLESProgram : public GpuProgram
{
public:
    void ApplyGpuProgram() override {}
};

GpuProgram* CreateFakeGLESProgram(SubProgram&, const std::string&)
{
    return new FakeGLESProgram();
}

void CaptureLog(const std::string& message, std::string&, std::string&, int, std::string&, int&, int, int)
{
    ShaderTestLog().push_back(message);
}

Lumaform::IntShader* FindRegistered(const std::string& name, int& outInstanceID)
{
    std::map<std::string, RegisteredShader>::iterator i = ShaderTestRegistry().find(name);
    if (i == ShaderTestRegistry().end())
    {
        // An unknown name clears the ID as well, so the caller never keeps a stale one.
        outInstanceID = 0;
        return nullptr;
    }
    outInstanceID = i->second.instanceID;
    return i->second.shader;
}
}

std::vector<std::string>& ShaderTestLog()
{
    static std::vector<std::string> logged;
    return logged;
}

std::map<std::string, RegisteredShader>& ShaderTestRegistry()
{
    static std::map<std::string, RegisteredShader> registry;
    return registry;
}

ShaderRecordingDevice::~ShaderRecordingDevice()
{
    // Runs when the fixture is destroyed, after TearDown. A count above zero means that a pass did
    // not return its combiner set.
    EXPECT_EQ(0, liveCombiners) << "combiner sets left behind";
}

TextureCombinersHandle ShaderRecordingDevice::CreateTextureCombiners(int, const TextureStage*, const Lumaform::PropertySheet*,
                                                               bool colorInput, bool)
{
    lastColorInput = colorInput;
    // Lets a test play a device that cannot build the combiners. The colour input is noted before
    // this, and the live count stays unchanged.
    if (refuseCombiners)
        return TextureCombinersHandle();
    liveCombiners++;
    // The heap int only gives the handle a distinct non-null pointer; its value is not read back.
    return TextureCombinersHandle(new int(liveCombiners));
}

void ShaderRecordingDevice::DeleteTextureCombiners(TextureCombinersHandle& combiners)
{
    // Refused sets have no object, so deleting one must not lower the count. Clearing the pointer
    // below makes a second delete of the same handle harmless too.
    if (combiners.object == nullptr)
        return;
    delete static_cast<int*>(combiners.object);
    combiners.object = nullptr;
    liveCombiners--;
}

void ShaderRecordingDevice::SetTextureCombiners(TextureCombinersHandle combiners, const Lumaform::PropertySheet*)
{
    calls.push_back(combiners.IsValid() ? "combiners" : "combiners none");
}

void ShaderRecordingDevice::EnableFogFromProperties(FogMode mode, const FloatPropertyValue&, const FloatPropertyValue&,
                                              const FloatPropertyValue&, const ColorPropertyValue&,
                                              const Lumaform::PropertySheet*)
{
    lastFogMode = mode;
    calls.push_back(Format("fog %d", (int)mode));
}

void ShaderRecordingDevice::DisableFog()
{
    lastFogMode = 0;
    calls.push_back("fog off");
}

void ShaderRecordingDevice::SetShaders(SubProgram* vertex, SubProgram* fragment, const Lumaform::PropertySheet*)
{
    // Records which of the two programs were given, for example "shaders vp -" for a vertex
    // program alone.
    calls.push_back(Format("shaders %s %s", vertex != nullptr ? "vp" : "-", fragment != nullptr ? "fp" : "-"));
}

void ShaderRecordingDevice::SetLighting(bool on, bool separateSpecular, ColorMaterialMode colorMaterial)
{
    calls.push_back(Format("lighting %d %d %d", on ? 1 : 0, separateSpecular ? 1 : 0, (int)colorMaterial));
}

void ShaderRecordingDevice::SetMaterialFromProperties(const ColorPropertyValue&, const ColorPropertyValue&, const ColorPropertyValue&,
                                                const ColorPropertyValue&, const FloatPropertyValue&, const Lumaform::PropertySheet*)
{
    calls.push_back("material");
}

void ShaderRecordingDevice::SetColorFromProperty(const ColorPropertyValue& color, const Lumaform::PropertySheet* props)
{
    calls.push_back("color");
    // The base device still gets the call after it is recorded, here and in the state setters
    // below. Tests rely on this when they read back the current raster state.
    NullGfxDevice::SetColorFromProperty(color, props);
}

void ShaderRecordingDevice::SetBlendStateWithProperty(const DeviceBlendState* state, const FloatPropertyValue& alphaRef,
                                                const Lumaform::PropertySheet* props)
{
    calls.push_back("blend");
    NullGfxDevice::SetBlendStateWithProperty(state, alphaRef, props);
}

void ShaderRecordingDevice::SetDepthState(const DeviceDepthState* state)
{
    calls.push_back("depth");
    NullGfxDevice::SetDepthState(state);
}

void ShaderRecordingDevice::SetRasterState(const DeviceRasterState* state)
{
    calls.push_back("raster");
    NullGfxDevice::SetRasterState(state);
}

void ShaderTest::SetUp()
{
    // Saved before the changes below, since the capability record is global and later tests would
    // otherwise see these values.
    m_SavedCaps = gGraphicsCaps;
    gGraphicsCaps.hasFixedFunction = true;
    gGraphicsCaps.hasBlendSrcColor = true;
    gGraphicsCaps.hasSeparateAlphaBlend = true;
    gGraphicsCaps.hasBlendOps = true;
    gGraphicsCaps.maxTexImageUnits = 8;
    gGraphicsCaps.npotLevel = 2;
    SetGfxDevice(&m_Device);
    SetGLESProgramFactory(&CreateFakeGLESProgram);
    Logged().clear();
    Registry().clear();
    SetLogMessageHook(&CaptureLog);
    ResetShaderRuntimeHooks();
    GetShaderRuntimeHooks().findShaderByName = &FindRegistered;
    // Comes last, so that the system starts with the device, capabilities and hooks already in
    // place.
    InitShaderSystem();
}

void ShaderTest::TearDown()
{
    // The parse tree is released while the system and the device still exist. The log hook stays
    // until the clean-up is done, and the device is unset after it.
    m_Tree.reset();
    CleanupShaderSystem();
    ResetShaderRuntimeHooks();
    SetLogMessageHook(nullptr);
    Registry().clear();
    SetGLESProgramFactory(nullptr);
    SetGfxDevice(nullptr);
    gGraphicsCaps = m_SavedCaps;
}

std::unique_ptr<Lumaform::IntShader> ShaderTest::Compile(const std::string& text)
{
    // A failed compile gives a null pointer, with the reasons in m_Errors. The parse tree stays in
    // m_Tree.
    Lumaform::IntShader* shader = Lumaform::CompileShader(text.c_str(), (int)text.size(), m_Tree, m_Errors, kGfxRendererOpenGLES20);
    return std::unique_ptr<Lumaform::IntShader>(shader);
}

void ShaderTest::Register(const std::string& name, Lumaform::IntShader* shader, int instanceID)
{
    // The registry borrows the shader and never deletes it, so the test must keep it alive while
    // look-ups can happen. Registering a name again replaces its entry.
    RegisteredShader entry = {shader, instanceID};
    Registry()[name] = entry;
}

std::vector<std::string>& ShaderTest::Logged()
{
    return ShaderTestLog();
}

std::map<std::string, RegisteredShader>& ShaderTest::Registry()
{
    return ShaderTestRegistry();
}

std::string DescribeErrors(const ShaderErrors& errors)
{
    std::string text;
    for (ShaderErrors::ErrorContainer::const_iterator i = errors.GetErrors().begin(); i != errors.GetErrors().end(); ++i)
        text += Format("%s:%d %s\n", i->warning ? "W" : "E", i->line, i->message.c_str());
    return text;
}
