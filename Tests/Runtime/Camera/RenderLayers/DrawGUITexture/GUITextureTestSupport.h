#pragma once

#include <string>

class Object;
class Shader;
class Texture2D;
class CameraTest;

namespace GUITextureTest
{
// One vertex of the GUI quads in the dynamic buffer.
struct Vertex
{
    float x, y, z;
    unsigned char r, g, b, a;
    float u, v;
};

inline unsigned White(int, int)
{
    return 0xFFFFFFFFu;
}

// The built-in GUI texture shader made from its source in the default resources, answered by
// the engine's built-in resource look-up until Uninstall; more resources by name with Add.
void InstallBuiltinShader(Shader* shader);
void AddBuiltinResource(const char* name, Object* object);
void UninstallBuiltinShader();
std::string BuiltinShaderText(const char* fileName);
// Fills an RGBA32 texture of that size texel by texel; mipMap as asked.
Texture2D* MakeTexture(int width, int height, bool mipMap, unsigned (*texel)(int x, int y));
} // namespace GUITextureTest
