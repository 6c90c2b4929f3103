#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Shaders/lumaform/ParsedShader.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Base/ShaderErrors.h"

class SubProgram;

// A null device that hands out real combiner sets and records the pass-state calls in order.
class ShaderRecordingDevice : public NullGfxDevice
{
public:
    ShaderRecordingDevice() : NullGfxDevice(kGfxRendererOpenGLES20) {}
    ~ShaderRecordingDevice() override;

    TextureCombinersHandle CreateTextureCombiners(int count, const TextureStage* stages, const Lumaform::PropertySheet* props,
                                                  bool colorInput, bool addSpecular) override;
    void DeleteTextureCombiners(TextureCombinersHandle& combiners) override;
    void SetTextureCombiners(TextureCombinersHandle combiners, const Lumaform::PropertySheet* props) override;
    void EnableFogFromProperties(FogMode mode, const FloatPropertyValue& start, const FloatPropertyValue& end,
                                 const FloatPropertyValue& density, const ColorPropertyValue& color,
                                 const Lumaform::PropertySheet* props) override;
    void DisableFog() override;
    void SetShaders(SubProgram* vertex, SubProgram* fragment, const Lumaform::PropertySheet* props) override;
    void SetLighting(bool on, bool separateSpecular, ColorMaterialMode colorMaterial) override;
    void SetMaterialFromProperties(const ColorPropertyValue& ambient, const ColorPropertyValue& diffuse,
                                   const ColorPropertyValue& specular, const ColorPropertyValue& emissive,
                                   const FloatPropertyValue& shininess, const Lumaform::PropertySheet* props) override;
    void SetColorFromProperty(const ColorPropertyValue& color, const Lumaform::PropertySheet* props) override;
    void SetBlendStateWithProperty(const DeviceBlendState* state, const FloatPropertyValue& alphaRef,
                                   const Lumaform::PropertySheet* props) override;
    void SetDepthState(const DeviceDepthState* state) override;
    void SetRasterState(const DeviceRasterState* state) override;

    std::vector<std::string> calls;
    int liveCombiners = 0;
    bool refuseCombiners = false;
    int lastFogMode = -2;
    bool lastColorInput = false;
};

// A shader the look-up hook finds by name.
struct RegisteredShader
{
    Lumaform::IntShader* shader;
    int instanceID;
};

// The recording device as the global device, the shader system started, the log captured, the
// capability record and the hooks restored afterwards; shaders registered by name for look-ups.
class ShaderTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Compiles for the ES 2.0 renderer; the result is owned by the test.
    std::unique_ptr<Lumaform::IntShader> Compile(const std::string& text);
    void Register(const std::string& name, Lumaform::IntShader* shader, int instanceID);

    static std::vector<std::string>& Logged();
    static std::map<std::string, RegisteredShader>& Registry();

    ShaderRecordingDevice m_Device;
    ShaderErrors m_Errors;
    std::unique_ptr<ParsedShader> m_Tree;

private:
    GraphicsCapabilities m_SavedCaps;
};

std::vector<std::string>& ShaderTestLog();
std::map<std::string, RegisteredShader>& ShaderTestRegistry();

// Every message of the list, "W:" or "E:" first, with its line.
std::string DescribeErrors(const ShaderErrors& errors);
