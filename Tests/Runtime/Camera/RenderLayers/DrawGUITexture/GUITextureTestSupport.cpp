#include "Tests/Runtime/Camera/RenderLayers/DrawGUITexture/GUITextureTestSupport.h"

#include <stdlib.h>
#include <string.h>

#include <map>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/RenderLayers/DrawGUITexture/DrawGUITexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Utilities/FileUtilities.h"

namespace
{
std::map<std::string, PPtr<Object>> s_Builtins;
Object* (*s_PreviousLookup)(int, const char*) = nullptr;

Object* LookUpBuiltin(int classID, const char* name)
{
    auto found = s_Builtins.find(name);
    Object* object = found != s_Builtins.end() ? found->second.Resolve() : nullptr;
    return object != nullptr && object->DerivesFromClassID(classID) ? object : nullptr;
}
} // namespace

namespace GUITextureTest
{
void InstallBuiltinShader(Shader* shader)
{
    s_Builtins.clear();
    s_Builtins["Internal-GUITexture.shader"] = shader;
    s_PreviousLookup = GetEngineSetupHooks().getBuiltinResource;
    GetEngineSetupHooks().getBuiltinResource = &LookUpBuiltin;
    ForgetGUITextureMaterial();
}

void UninstallBuiltinShader()
{
    GetEngineSetupHooks().getBuiltinResource = s_PreviousLookup;
    s_Builtins.clear();
    ForgetGUITextureMaterial();
}

void AddBuiltinResource(const char* name, Object* object)
{
    s_Builtins[name] = object;
}

std::string BuiltinShaderText(const char* fileName)
{
    const char* source = getenv("VORNA_SOURCE_DIR");
    EXPECT_NE(nullptr, source);
    std::string text;
    if (source != nullptr)
    {
        EXPECT_TRUE(ReadStringFromFile(&text, std::string(source) + "/Samples/DefaultResources/Shaders/" + fileName));
    }
    return text;
}

Texture2D* MakeTexture(int width, int height, bool mipMap, unsigned (*texel)(int x, int y))
{
    Texture2D* texture = static_cast<Texture2D*>(Object::CreateObjectByClassID(Texture2D::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    texture->Reset();
    texture->InitTexture(width, height, kTexFormatRGBA32, mipMap ? Texture2D::kMipMapFlag : 0, 1);
    unsigned char* data = texture->GetRawImageData();
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const unsigned c = texel(x, y);
            unsigned char* p = data + 4 * (y * width + x);
            p[0] = (unsigned char)(c >> 24);
            p[1] = (unsigned char)(c >> 16);
            p[2] = (unsigned char)(c >> 8);
            p[3] = (unsigned char)c;
        }
    }
    texture->UpdateImageData();
    return texture;
}
} // namespace GUITextureTest
