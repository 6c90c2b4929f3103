#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Shaders/Assets/Shader.h"

class ScriptMapper;
class ShaderRecordingDevice;
namespace Vorna { class Material; }

// The player's class list with the shader asset classes, a recording ES 2.0 null device as the
// global device and a fresh name map in slot 4; every object made through Make is destroyed after.
class ShaderAssetTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Loaded as from a file: the compiled form dropped, parsed on awake or on demand.
    Shader* MakeUnparsedShader(const std::string& text, int hideFlags = 0);
    Shader* MakeShader(const std::string& text, int hideFlags = 0);
    Vorna::Material* MakeMaterial(Shader* shader);
    Object* Track(Object* object);

    ScriptMapper* m_Mapper = nullptr;
    ShaderRecordingDevice* m_Device = nullptr;
    std::vector<SInt32> m_Made;
};

TextAsset::ScriptString ScriptText(const std::string& text);
