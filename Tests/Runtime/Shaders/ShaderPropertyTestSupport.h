#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/PropertyLookups.h"
#include "Runtime/Shaders/ShaderTexture.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Tests/Runtime/GfxDevice/ScopedNullGfxDevice.h"

// A texture as the environments see it, with values tests set directly.
class FakeTexture : public ShaderTexture
{
public:
    explicit FakeTexture(unsigned int id, int dimension = 2) : id(id), dimension(dimension) {}

    TextureID GetTextureID() const override { return TextureID(id); }
    int GetDimension() const override { return dimension; }
    float GetUVScaleX() const override { return uvScaleX; }
    float GetUVScaleY() const override { return uvScaleY; }
    float GetMipBias() const override { return mipBias; }
    // Derived from the width on each call, so a test that sets 128 gets 1/128 here and 128 from
    // GetGLWidth.
    float GetTexelSizeX() const override { return 1.0f / width; }
    float GetTexelSizeY() const override { return 1.0f / height; }
    int GetGLWidth() const override { return width; }
    int GetGLHeight() const override { return height; }

    unsigned int id;
    int dimension;
    float uvScaleX = 1.0f, uvScaleY = 1.0f, mipBias = 0.0f;
    int width = 64, height = 32;
};

inline FastPropertyName PropertyName(const char* name)
{
    FastPropertyName n;
    n.Init(name);
    return n;
}

// A null device as the global device, the shader property globals started, and the log captured.
class ShaderPropertyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Logged().clear();
        SetLogMessageHook(&Capture);
        InitShaderPropertyGlobals();
    }
    void TearDown() override
    {
        // The globals go first, so messages logged while they shut down are still captured.
        CleanupShaderPropertyGlobals();
        SetLogMessageHook(nullptr);
    }

    static std::vector<std::string>& Logged()
    {
        // The log hook is a plain function pointer without a fixture instance, so the list has to
        // be static.
        static std::vector<std::string> logged;
        return logged;
    }

    // As a member it exists before SetUp and until after TearDown, covering both start and
    // clean-up of the globals.
    ScopedNullGfxDevice m_Device;

private:
    static void Capture(const std::string& message, std::string&, std::string&, int, std::string&, int&, int, int)
    {
        Logged().push_back(message);
    }
};
