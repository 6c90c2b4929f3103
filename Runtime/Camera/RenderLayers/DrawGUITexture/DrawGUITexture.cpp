/*
 * Draws textured screen rectangles through the device's dynamic vertex buffer, either as one quad
 * or as a nine-slice. The shorter DrawGUITexture overloads end in the longest one, which snaps the
 * rectangle, writes and releases the chunk, sets the texture and its coordinate scale on the
 * material, and then draws the chunk pass by pass. The built-in material and its shader are cached
 * between calls and made again once they no longer resolve. A running total of covered pixels is
 * kept beside them.
 */
#include "Runtime/Camera/RenderLayers/DrawGUITexture/DrawGUITexture.h"

#include <algorithm>
#include <math.h>
#include <string.h>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/GfxDevice/Types/TextureDimension.h"
#include "Runtime/Utilities/BitUtility.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
PPtr<Vorna::Material> s_GUITextureMaterial;
PPtr<Shader> s_GUITextureShader;
// A double, because a float total stops taking in single pixels at 16,777,216, about eight screens
// of 1920 x 1080.
double s_GUIPixelsDrawn = 0.0;

// Copied straight into the chunk's memory, so the fields must stay in step with
// kGUIVertexChannels: 12 bytes of position, 4 of colour and 8 of texture coordinates.
struct GUIVertex
{
    float x, y, z;
    ColorRGBA32 color;
    float u, v;
};
static_assert(sizeof(GUIVertex) == 24, "the GUI quads' vertex layout");

const uint32_t kGUIVertexChannels = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor) | (1u << kShaderChannelTexCoord0);

// Halves go up for negative values too (2.5 gives 3, -2.5 gives -2), so moving a rectangle by
// whole units keeps its snapped size.
float SnapToPixel(float v)
{
    return floorf(v + 0.5f);
}

FastPropertyName MainTexName()
{
    static FastPropertyName name;
    if (name.index == -1)
        name.Init("_MainTex");
    return name;
}

// The 4 x 4 grid's indices: two triangles per cell, cells row by row, the centre cell unless left
// out; the count written.
uint32_t WriteGridIndices(uint16_t* indices, bool withoutCentre)
{
    const uint16_t* start = indices;
    for (int r = 0; r < 3; ++r)
    {
        for (int c = 0; c < 3; ++c)
        {
            if (withoutCentre && r == 1 && c == 1)
                continue;
            // a is the cell's first corner in row r and b the one in row r + 1: for r = 1, c = 1
            // they are 5 and 9, giving the triangles 5 9 6 and 6 9 10.
            const uint16_t a = uint16_t(4 * r + c);
            const uint16_t b = uint16_t(4 * (r + 1) + c);
            *indices++ = a;
            *indices++ = b;
            *indices++ = uint16_t(a + 1);
            *indices++ = uint16_t(a + 1);
            *indices++ = b;
            *indices++ = uint16_t(b + 1);
        }
    }
    return uint32_t(indices - start);
}

// Whether the nine-slice's centre, texels u0..u1 x v0..v1 of the texture drawn over width x height
// pixels, samples only texels of alpha 0: bilinear samples reach half a texel past its edges, and
// it is not drawn smaller than its texels, so the first level is the one sampled.
bool CentreIsClear(const Texture& texture, float u0, float u1, float v0, float v1, float width, float height)
{
    // Whatever cannot be checked counts as not clear, so the centre is then drawn as usual.
    const Texture2D* picture = texture.GetDimension() == kTexDim2D ? dynamic_cast<const Texture2D*>(&texture) : nullptr;
    if (picture == nullptr || (picture->HasMipMap() && Texture::GetMasterTextureLimit() != 0))
        return false;
    const float tw = (float)texture.GetDataWidth(), th = (float)texture.GetDataHeight();
    if (width < (u1 - u0) * tw || height < (v1 - v0) * th)
        return false;
    // Half a texel is taken off because texel centres lie at .5, and x1 and y1 are one past the
    // last texel. Edges at texels 8 and 24 give x0 = 7 and x1 = 25, so texels 7 to 24 are tested.
    const int x0 = (int)floorf(u0 * tw - 0.5f), x1 = (int)floorf(u1 * tw - 0.5f) + 2;
    const int y0 = (int)floorf(v0 * th - 0.5f), y1 = (int)floorf(v1 * th - 0.5f) + 2;
    // A range that leaves the texture is refused: u0 = 0 makes x0 -1, so a slice without a left
    // border at the texture's edge keeps its centre.
    return x0 >= 0 && y0 >= 0 && x1 <= (int)tw && y1 <= (int)th && picture->IsClearIn(x0, y0, x1, y1);
}
} // namespace

Rectf SnapGUIRect(const Rectf& screenRect)
{
    // The edges are rounded, not the size, so rectangles that share an edge still meet: x 0.4 with
    // width 10.3 covers 0 to 11, and a neighbour at 10.7 starts at 11.
    const float left = SnapToPixel(screenRect.x), top = SnapToPixel(screenRect.y);
    return Rectf(left, top, SnapToPixel(screenRect.x + screenRect.width) - left, SnapToPixel(screenRect.y + screenRect.height) - top);
}

void CountGUIPixels(const Rectf& rect)
{
    if (!IsGfxDevice())
        return;
    GfxDevice& device = GetGfxDevice();
    const Matrix4x4f& world = device.GetWorldMatrix();
    const Vector3f a = world.MultiplyPoint3(Vector3f(rect.x, rect.y, 0.0f));
    const Vector3f b = world.MultiplyPoint3(Vector3f(rect.x + rect.width, rect.y + rect.height, 0.0f));
    int viewport[4];
    device.GetViewport(viewport);
    // The world matrix may flip an axis, so the corners are sorted before clipping. A span from
    // -50 to 150 in a viewport 100 wide leaves 100 - 0 = 100.
    const float w = std::min(std::max(a.x, b.x), float(viewport[2])) - std::max(std::min(a.x, b.x), 0.0f);
    const float h = std::min(std::max(a.y, b.y), float(viewport[3])) - std::max(std::min(a.y, b.y), 0.0f);
    // Both sides are tested because two negative ones, from a rectangle beyond a corner of the
    // viewport, would multiply to a positive area.
    if (w > 0.0f && h > 0.0f)
        s_GUIPixelsDrawn += double(w) * double(h);
}

double GetGUIPixelsDrawn()
{
    return s_GUIPixelsDrawn;
}

void AddGUIPixelsDrawn(double pixels)
{
    s_GUIPixelsDrawn += pixels;
}

Vorna::Material* GetGUITextureMaterial()
{
    if (Vorna::Material* material = s_GUITextureMaterial.Resolve())
        return material;
    EngineSetupHooks& hooks = GetEngineSetupHooks();
    Object* resource = hooks.getBuiltinResource != nullptr ? hooks.getBuiltinResource(Shader::GetClassIDStatic(), "Internal-GUITexture.shader") : nullptr;
    Shader* shader = CastByClassID<Shader>(resource);
    if (shader == nullptr)
        return nullptr;
    Vorna::Material* material = Vorna::Material::CreateMaterial(*shader, 13);
    s_GUITextureMaterial = material;
    s_GUITextureShader = material != nullptr ? material->GetShader() : nullptr;
    return material;
}

Shader* GetGUITextureShader()
{
    // Called for its side effect: it fills s_GUITextureShader when the material has to be made.
    GetGUITextureMaterial();
    return s_GUITextureShader.Resolve();
}

void ForgetGUITextureMaterial()
{
    s_GUITextureMaterial = nullptr;
    s_GUITextureShader = nullptr;
}

bool ApplyNonPowerOfTwoGUIScale(TexEnv& env, Vector4f* scaleOffset, Texture& texture, int dataWidth, int dataHeight, int mipSkip)
{
    if (texture.GetDimension() != kTexDim2D || (IsPowerOfTwo((uint32_t)dataWidth) && IsPowerOfTwo((uint32_t)dataHeight)))
        return false;
    // The skip counts only for a texture with mip maps: 100 texels in a device texture 128 wide
    // with mipSkip 1 become 50 / 64 = 0.78125.
    const int k = texture.HasMipMap() ? mipSkip : 0;
    const int gx = texture.GetGLWidth() >> k;
    const int gy = texture.GetGLHeight() >> k;
    // A shift that brings the device size down to 0 leaves the factor at 1 instead of dividing by
    // zero.
    const float fx = gx > 0 ? float(dataWidth >> k) / float(gx) : 1.0f;
    const float fy = gy > 0 ? float(dataHeight >> k) / float(gy) : 1.0f;
    const float sx = fx * texture.GetUVScaleX();
    const float sy = fy * texture.GetUVScaleY();
    env.SetRawTexture(texture.GetUnscaledTextureID(), sx, sy);
    if (scaleOffset != nullptr)
        *scaleOffset = Vector4f(sx, sy, 0.0f, 0.0f);
    return true;
}

void DrawGUITexture(const Rectf& screenRect, Texture* texture, const Rectf& sourceRect, int leftBorder, int rightBorder,
                    int topBorder, int bottomBorder, ColorRGBA32 color, Vorna::Material* material, bool clearCentreLeftOut)
{
    Vorna::Material* builtin = GetGUITextureMaterial();
    if (texture == nullptr)
    {
        ErrorString("DrawGUITexture: texture is null");
        return;
    }
    if (material == nullptr)
        material = builtin;
    if (material == nullptr || !IsGfxDevice())
        return;

    const Rectf snapped = SnapGUIRect(screenRect);
    const float L = snapped.x, R = snapped.x + snapped.width;
    const float yMin = snapped.y, yMax = snapped.y + snapped.height;
    const float uMin = sourceRect.x, uMax = sourceRect.x + sourceRect.width;
    const float vMin = sourceRect.y, vMax = sourceRect.y + sourceRect.height;
    const float tw = (float)texture->GetDataWidth();
    const float th = (float)texture->GetDataHeight();

    DynamicVBO& vbo = GetGfxDevice().GetDynamicVBO();
    const bool plain = leftBorder == 0 && rightBorder == 0 && topBorder == 0 && bottomBorder == 0;
    const uint32_t vertexCount = plain ? 4 : 16;
    uint32_t indexCount = plain ? 6 : 54;
    void* vertexMemory = nullptr;
    void* indexMemory = nullptr;
    if (!vbo.GetChunk(kGUIVertexChannels, vertexCount, indexCount, DynamicVBO::kDrawIndexedTriangles, &vertexMemory, &indexMemory) ||
        vertexMemory == nullptr || indexMemory == nullptr)
        return;
    GUIVertex* vertices = static_cast<GUIVertex*>(vertexMemory);
    uint16_t* indices = static_cast<uint16_t*>(indexMemory);
    if (plain)
    {
        // y grows downwards while v grows upwards, so the lower edge yMax takes vMin.
        const GUIVertex quad[4] = { { L, yMax, 0, color, uMin, vMin }, { R, yMax, 0, color, uMax, vMin },
                                    { L, yMin, 0, color, uMin, vMax }, { R, yMin, 0, color, uMax, vMax } };
        memcpy(vertices, quad, sizeof(quad));
        const uint16_t order[6] = { 0, 2, 1, 1, 2, 3 };
        memcpy(indices, order, sizeof(order));
    }
    else
    {
        // The bottom border is measured from the bottom (yMax) and the top one from yMin.
        const float xs[4] = { L, L + leftBorder, R - rightBorder, R };
        // A border is as many pixels on the screen as texels in the texture: 8 on a texture 64
        // wide moves u by 0.125 whatever size is drawn, so the corners are not stretched.
        const float us[4] = { uMin, uMin + leftBorder / tw, uMax - rightBorder / tw, uMax };
        const float ys[4] = { yMax, yMax - bottomBorder, yMin + topBorder, yMin };
        const float vs[4] = { vMin, vMin + bottomBorder / th, vMax - topBorder / th, vMax };
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                vertices[4 * r + c] = GUIVertex { xs[c], ys[r], 0.0f, color, us[c], vs[r] };
        const bool withoutCentre = clearCentreLeftOut && CentreIsClear(*texture, us[1], us[2], vs[1], vs[2], xs[2] - xs[1], ys[1] - ys[2]);
        // The chunk was reserved for all 54 indices. The count really written, 48 without the
        // centre, goes to ReleaseChunk and sets the number of triangles drawn.
        indexCount = WriteGridIndices(indices, withoutCentre);
    }
    vbo.ReleaseChunk(vertexCount, indexCount);

    Lumaform::PropertySheet& properties = material->GetProperties();
    material->MarkPropertiesChanged();
    TexEnv* env = properties.SetTexture(MainTexName(), texture);
    const Lumaform::PropertySheet::TextureProperty* entry = properties.GetTextureProperty(MainTexName());
    Vector4f* scaleOffset = entry != nullptr ? entry->scaleOffset : nullptr;
    // ApplyNonPowerOfTwoGUIScale does its work inside this test. The plain UV scale is written
    // only when it returns false, otherwise it would overwrite the scale just set.
    if (env != nullptr &&
        !ApplyNonPowerOfTwoGUIScale(*env, scaleOffset, *texture, texture->GetDataWidth(), texture->GetDataHeight(), Texture::GetMasterTextureLimit()) &&
        scaleOffset != nullptr)
        *scaleOffset = Vector4f(texture->GetUVScaleX(), texture->GetUVScaleY(), 0.0f, 0.0f);

    // Counted once as the whole rectangle, whatever the number of passes and even if the centre
    // was left out.
    CountGUIPixels(snapped);
    const int triangles = int(indexCount / 3);
    const int passCount = material->GetPassCount();
    for (int pass = 0; pass < passCount; ++pass)
    {
        const ChannelAssigns* channels = material->SetPass(pass, 0);
        if (channels != nullptr)
            vbo.DrawChunk(*channels, triangles);
    }
}

void DrawGUITexture(const Rectf& screenRect, Texture* texture, int leftBorder, int rightBorder, int topBorder, int bottomBorder,
                    ColorRGBA32 color, Vorna::Material* material)
{
    // The source rectangle 0, 0, 1, 1 is the whole texture, and the centre is drawn even when it
    // is clear.
    DrawGUITexture(screenRect, texture, Rectf(0, 0, 1, 1), leftBorder, rightBorder, topBorder, bottomBorder, color, material, false);
}

void DrawGUITexture(const Rectf& screenRect, Texture* texture, ColorRGBA32 color, Vorna::Material* material)
{
    DrawGUITexture(screenRect, texture, Rectf(0, 0, 1, 1), 0, 0, 0, 0, color, material, false);
}
