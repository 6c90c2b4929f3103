/*
 * Draws a texture as a screen rectangle cut into a 4 by 4 vertex grid, so that borders keep their
 * pixel size while the middle stretches. A property sheet hands the texture and its scale to the
 * shader. It is rebuilt after loading, on a texture or colour change, and when a draw finds that
 * the texture's size or mip skip no longer matches the cached values. Colour, borders and inset
 * are read from the fields at each draw, which fills one dynamic chunk under a pixel matrix and
 * then puts the device matrices back.
 */
#include "Runtime/Camera/RenderLayers/GUITexture.h"

#include <math.h>

#include "Runtime/Camera/RenderLayers/DrawGUITexture/DrawGUITexture.h"
#include "Runtime/Camera/ViewportUtil.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Shaders/SubShader.h"
#include "Runtime/Shaders/TexEnv.h"

namespace
{
// Written straight into chunk memory, so the members must match the channel mask in
// RenderGUIElement: position, colour, first texture coordinate.
struct ElementVertex
{
    float x, y, z;
    ColorRGBA32 color;
    float u, v;
};

FastPropertyName ElementMainTex()
{
    static FastPropertyName name;
    // An index of -1 marks a name not yet looked up, so Init runs on first use and not during
    // static initialisation.
    if (name.index == -1)
        name.Init("_MainTex");
    return name;
}

// A texture without mipmaps has no smaller level to skip to, so with a master limit of 1 it gives
// 0 where a mipmapped one gives 1. Null gives the limit itself, the value the constructor caches.
int MipSkipOf(const Texture* texture)
{
    return texture == nullptr || texture->HasMipMap() ? Texture::GetMasterTextureLimit() : 0;
}

// Halves go up, also below zero: 10.5 becomes 11 and -0.5 becomes 0. Elements that share an edge
// value therefore land on the same pixel edge.
float SnapElementEdge(float v)
{
    return floorf(v + 0.5f);
}
} // namespace

template<class TransferFunction>
void GUITexture::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    // The sheet and the cached sizes are derived and not stored; AwakeAfterLoad builds the sheet
    // once these fields are read.
    transfer.Transfer(m_Texture, "m_Texture");
    transfer.Transfer(m_Color, "m_Color");
    transfer.Transfer(m_PixelInset, "m_PixelInset");
    transfer.Transfer(m_LeftBorder, "m_LeftBorder");
    transfer.Transfer(m_RightBorder, "m_RightBorder");
    transfer.Transfer(m_TopBorder, "m_TopBorder");
    transfer.Transfer(m_BottomBorder, "m_BottomBorder");
}

IMPLEMENT_CLASS(GUITexture)
IMPLEMENT_OBJECT_SERIALIZE(GUITexture)

GUITexture::GUITexture(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_LeftBorder(0), m_RightBorder(0), m_TopBorder(0), m_BottomBorder(0), m_Color(0.5f, 0.5f, 0.5f, 0.5f),
      m_Sheet(nullptr), m_CachedWidth(0), m_CachedHeight(0), m_CachedMipSkip(Texture::GetMasterTextureLimit())
{
}

GUITexture::~GUITexture()
{
    // The object holds one reference on its sheet, given up here or in UpdateTextureProperties
    // before a replacement.
    if (m_Sheet != nullptr)
        m_Sheet->Release();
}

void GUITexture::CleanupClass()
{
    ForgetGUITextureMaterial();
}

// Leaves the texture alone, so the sheet needs no rebuild: the values set here are picked up by
// the next draw.
void GUITexture::Reset()
{
    Super::Reset();
    m_LeftBorder = m_RightBorder = m_TopBorder = m_BottomBorder = 0;
    m_Color = ColorRGBAf(0.5f, 0.5f, 0.5f, 0.5f);
    m_PixelInset = Rectf();
}

void GUITexture::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    UpdateTextureProperties();
}

Texture* GUITexture::GetTexture() const
{
    return m_Texture.Resolve();
}

void GUITexture::SetColor(const ColorRGBAf& color)
{
    m_Color = color;
    UpdateTextureProperties();
}

void GUITexture::SetTexture(Texture* texture)
{
    m_Texture = texture;
    // With null the cached size and the sheet stay as they are; RenderGUIElement tests the texture
    // first and draws nothing.
    if (texture != nullptr)
    {
        // The cache must be current before UpdateTextureProperties runs, because the scale is
        // computed from it.
        m_CachedWidth = texture->GetDataWidth();
        m_CachedHeight = texture->GetDataHeight();
    }
    m_CachedMipSkip = MipSkipOf(texture);
    UpdateTextureProperties();
}

void GUITexture::UpdateTextureProperties()
{
    Shader* shader = GetGUITextureShader();
    Texture* texture = m_Texture.Resolve();
    if (texture == nullptr || shader == nullptr)
        return;
    if (m_Sheet != nullptr)
        m_Sheet->Release();
    // A null result is stored as well, so the field does not keep the released sheet and the next
    // draw tries again.
    m_Sheet = shader->MakeProperties();
    if (m_Sheet == nullptr)
        return;
    m_Sheet->SetTexture(ElementMainTex(), texture);
    TexEnv* env = m_Sheet->GetTexEnv(ElementMainTex());
    const Lumaform::PropertySheet::TextureProperty* entry = m_Sheet->GetTextureProperty(ElementMainTex());
    if (env == nullptr || entry == nullptr)
        return;
    // When no special scale was applied, scale 1 and offset 0 leave the coordinates 0 to 1
    // unchanged.
    if (!ApplyNonPowerOfTwoGUIScale(*env, entry->scaleOffset, *texture, m_CachedWidth, m_CachedHeight, m_CachedMipSkip) && entry->scaleOffset != nullptr)
        *entry->scaleOffset = Vector4f(1.0f, 1.0f, 0.0f, 0.0f);
}

// The result is relative to the camera rectangle's corner, whose own x and y are not used. For an
// 800 wide camera, position 0.5, scale 0.25 and an inset with x 10 and width 30, left is 10 + 800
// * 0.375 = 310 and right is 500 + 10 + 30 = 540. The inset's width thus adds to the scaled width,
// and a scale of 0 leaves a rectangle of pure pixel size.
Rectf GUITexture::GetScreenRect(const Rectf& cameraRect)
{
    Vorna::GameObject* gameObject = GetGameObject();
    Transform* transform = gameObject != nullptr ? gameObject->QueryComponent<Transform>() : nullptr;
    const Vector3f p = transform != nullptr ? transform->GetPosition() : Vector3f(0.0f, 0.0f, 0.0f);
    const Vector3f s = transform != nullptr ? transform->GetWorldScaleLossy() : Vector3f(1.0f, 1.0f, 1.0f);
    const Rectf& i = m_PixelInset;
    const float w = cameraRect.width, h = cameraRect.height;
    const float left = i.x + w * (p.x - 0.5f * s.x);
    const float right = w * (p.x + 0.5f * s.x) + i.x + i.width;
    const float bottom = h * (p.y - 0.5f * s.y) + i.y;
    const float top = h * (p.y + 0.5f * s.y) + i.y + i.height;
    return Rectf(left, bottom, right - left, top - bottom);
}

void GUITexture::RenderGUIElement(const Rectf& cameraRect)
{
    Texture* texture = m_Texture.Resolve();
    Shader* shader = GetGUITextureShader();
    if (texture == nullptr || shader == nullptr)
        return;
    // Catches a texture that changed size, or a new master limit, without a SetTexture call.
    if (texture->GetDataWidth() != m_CachedWidth || texture->GetDataHeight() != m_CachedHeight || MipSkipOf(texture) != m_CachedMipSkip)
    {
        m_CachedWidth = texture->GetDataWidth();
        m_CachedHeight = texture->GetDataHeight();
        m_CachedMipSkip = MipSkipOf(texture);
        UpdateTextureProperties();
    }
    // Needed when the cache already matches but no sheet could be made earlier, for example
    // because the shader was not there yet.
    if (m_Sheet == nullptr)
        UpdateTextureProperties();
    Lumaform::IntShader* compiled = shader->GetCompiledShader();
    if (m_Sheet == nullptr || compiled == nullptr || compiled->GetSubShaderCount() == 0)
        return;

    GfxDevice& device = GetGfxDevice();
    DeviceMatrices saved;
    SaveDeviceMatrices(saved);
    // From here on each path has to reach LoadDeviceMatrices, so a failed chunk skips the drawing
    // instead of returning.
    LoadPixelMatrix(Rectf(0.0f, 0.0f, cameraRect.width, cameraRect.height), true, false);
    device.SetWorldMatrix(Matrix4x4f::identity);

    const Rectf rect = GetScreenRect(cameraRect);
    const float tw = (float)texture->GetDataWidth();
    const float th = (float)texture->GetDataHeight();
    const float L = SnapElementEdge(rect.x), R = SnapElementEdge(rect.x + rect.width);
    const float B = SnapElementEdge(rect.y), T = SnapElementEdge(rect.y + rect.height);
    // Positions move by border pixels, coordinates by the same number of texels: a left border of
    // 16 on a 64 wide texture ends at L + 16 and u 0.25. With zero borders the outer cells have no
    // area and the centre cell covers everything.
    const float xs[4] = { L, L + m_LeftBorder, R - m_RightBorder, R };
    const float us[4] = { 0.0f, m_LeftBorder / tw, 1.0f - m_RightBorder / tw, 1.0f };
    const float ys[4] = { B, B + m_BottomBorder, T - m_TopBorder, T };
    const float vs[4] = { 0.0f, m_BottomBorder / th, 1.0f - m_TopBorder / th, 1.0f };
    const ColorRGBA32 color(m_Color);

    DynamicVBO& vbo = device.GetDynamicVBO();
    const uint32_t channels = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor) | (1u << kShaderChannelTexCoord0);
    void* vertexMemory = nullptr;
    void* indexMemory = nullptr;
    // 16 grid vertices, and 9 cells of 2 triangles, which is 54 indices and the 18 triangles given
    // to DrawChunk.
    if (vbo.GetChunk(channels, 16, 54, DynamicVBO::kDrawIndexedTriangles, &vertexMemory, &indexMemory) && vertexMemory != nullptr && indexMemory != nullptr)
    {
        ElementVertex* vertices = static_cast<ElementVertex*>(vertexMemory);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                vertices[4 * r + c] = ElementVertex { xs[c], ys[r], 0.0f, color, us[c], vs[r] };
        uint16_t* indices = static_cast<uint16_t*>(indexMemory);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
            {
                // a is the cell's lower left vertex and b the one above it. The first cell gives
                // 0, 4, 1 and 1, 4, 5; both triangles wind the same way.
                const uint16_t a = uint16_t(4 * r + c), b = uint16_t(4 * (r + 1) + c);
                const uint16_t cell[6] = { a, b, uint16_t(a + 1), uint16_t(a + 1), b, uint16_t(b + 1) };
                for (uint16_t index : cell)
                    *indices++ = index;
            }
        // The chunk has to be released before it can be drawn; the passes below then all reuse it.
        vbo.ReleaseChunk(16, 54);
        CountGUIPixels(Rectf(L, B, R - L, T - B));
        const int passCount = compiled->GetSubShader(0).GetUsablePassCount();
        for (int pass = 0; pass < passCount; ++pass)
        {
            if (const ChannelAssigns* assigns = shader->ApplyPass(0, pass, m_Sheet))
                vbo.DrawChunk(*assigns, 18);
        }
    }
    LoadDeviceMatrices(saved);
}
