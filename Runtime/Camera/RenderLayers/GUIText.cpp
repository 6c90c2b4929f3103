/*
 * Draws a string as textured glyph quads and computes the pixel rectangle it covers. Both paths
 * choose font and material in GetEffectiveFontAndMaterial, fill a TextMeshLayout in
 * SetupTextLayout and place the result by the transform. The placement arithmetic is written out
 * in each, so a change to one must be made in the other, or hit tests drift from the drawn text.
 * Pixel-correct text is placed on whole pixels, other text in viewport units. One default font is
 * shared by all texts and loaded when first needed.
 */
#include "Runtime/Camera/RenderLayers/GUIText.h"

#include <math.h>

#include "Runtime/Camera/RenderLayers/DrawGUITexture/DrawGUITexture.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/ViewportUtil.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Filters/Misc/TextMeshLayout.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Shaders/SubShader.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
PPtr<Font> s_GUITextDefaultFont;

Font* LoadGUITextDefaultFont()
{
    EngineSetupHooks& hooks = GetEngineSetupHooks();
    return CastByClassID<Font>(hooks.getBuiltinResource != nullptr ? hooks.getBuiltinResource(Font::GetClassIDStatic(), "Arial.ttf") : nullptr);
}

// The vertex chunk is cast to this type, so the members must match the channels requested in
// RenderGUIElement: position, then the first texture coordinate.
struct TextVertex
{
    Vector3f position;
    Vector2f uv;
};

// Gives the world position and scale, or the origin and a scale of one when there is no game
// object or transform.
void TransformPlacement(Vorna::GameObject* gameObject, Vector3f& position, Vector3f& scale)
{
    Transform* transform = gameObject != nullptr ? gameObject->QueryComponent<Transform>() : nullptr;
    position = transform != nullptr ? transform->GetPosition() : Vector3f(0.0f, 0.0f, 0.0f);
    scale = transform != nullptr ? transform->GetWorldScaleLossy() : Vector3f(1.0f, 1.0f, 1.0f);
}
} // namespace

template<class TransferFunction>
void GUIText::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Text, "m_Text");
    // The string can have any length, so the stream is realigned before the fields that follow.
    transfer.Align();
    transfer.Transfer(m_Anchor, "m_Anchor");
    transfer.Transfer(m_Alignment, "m_Alignment");
    transfer.Transfer(m_PixelOffset, "m_PixelOffset");
    transfer.Transfer(m_LineSpacing, "m_LineSpacing");
    transfer.Transfer(m_TabSize, "m_TabSize");
    transfer.Transfer(m_Font, "m_Font");
    transfer.Transfer(m_Material, "m_Material");
    transfer.Transfer(m_FontSize, "m_FontSize");
    transfer.Transfer(m_FontStyle, "m_FontStyle");
    transfer.Transfer(m_PixelCorrect, "m_PixelCorrect");
}

IMPLEMENT_CLASS(GUIText)
IMPLEMENT_OBJECT_SERIALIZE(GUIText)

GUIText::GUIText(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Alignment(0), m_Anchor(0), m_LineSpacing(1.0f), m_TabSize(4.0f), m_PixelCorrect(true), m_PixelOffset(0.0f, 0.0f),
      m_FontSize(0), m_FontStyle(0)
{
}

void GUIText::Reset()
{
    Super::Reset();
    m_Alignment = 0;
    m_Anchor = 0;
    m_LineSpacing = 1.0f;
    m_TabSize = 4.0f;
    m_PixelCorrect = true;
    m_PixelOffset = Vector2f(0.0f, 0.0f);
}

// Font and material fall back separately. The material is the text's own, else that of its own
// font, else that of the default font; a font without a material thus keeps its place and borrows
// the default's. If the default is needed but cannot be loaded, both results are null, even where
// one had been found.
void GUIText::GetEffectiveFontAndMaterial(Font*& font, Vorna::Material*& material)
{
    font = m_Font.Resolve();
    material = m_Material.Resolve();
    if (material == nullptr && font != nullptr)
        material = font->GetMaterial();
    if ((font == nullptr || material == nullptr) && s_GUITextDefaultFont.Resolve() == nullptr)
    {
        Font* loaded = LoadGUITextDefaultFont();
        if (loaded == nullptr)
        {
            LogString("Couldn't load default font!");
            font = nullptr;
            material = nullptr;
            return;
        }
        if (loaded->GetMaterial() == nullptr)
        {
            LogString("Couldn't load default font material!");
            font = nullptr;
            material = nullptr;
            return;
        }
        // Stored after both checks, so a failed load leaves it unset and is tried, and logged,
        // again at the next call.
        s_GUITextDefaultFont = loaded;
    }
    Font* fallback = s_GUITextDefaultFont.Resolve();
    if (font == nullptr)
        font = fallback;
    // GetFont can store the default font without looking at its material, so the result can still
    // be null here; RenderGUIElement tests for that.
    if (material == nullptr)
        material = fallback != nullptr ? fallback->GetMaterial() : nullptr;
}

void GUIText::SetFont(Font* font)
{
    m_Font = font;
}

void GUIText::SetMaterial(Vorna::Material* material)
{
    m_Material = material;
}

Font* GUIText::GetFont()
{
    if (Font* own = m_Font.Resolve())
        return own;
    if (s_GUITextDefaultFont.Resolve() == nullptr)
        s_GUITextDefaultFont = LoadGUITextDefaultFont();
    return s_GUITextDefaultFont.Resolve();
}

Vorna::Material* GUIText::GetMaterial()
{
    Font* font;
    Vorna::Material* material;
    GetEffectiveFontAndMaterial(font, material);
    return material;
}

void GUIText::SetupTextLayout(TextMeshLayout& layout, Font* font)
{
    // The overrides are cleared in the component itself, so the error is not repeated at each draw
    // until one is set again. The font must not be null here.
    if ((m_FontSize != 0 || m_FontStyle != 0) && !font->IsDynamic())
    {
        ErrorString("Font size and style overrides are only supported for dynamic fonts.");
        m_FontSize = 0;
        m_FontStyle = 0;
    }
    layout.SetFont(font);
    layout.SetText(m_Text);
    layout.alignment = m_Alignment;
    layout.anchor = m_Anchor;
    // The factor of 0.1 applies only without pixel correction and with a font that is not a grid
    // font; the other combinations use 1.
    layout.characterSize = !m_PixelCorrect && !font->IsGridFont() ? 0.1f : 1.0f;
    layout.lineSpacing = m_LineSpacing;
    layout.tabWidth = m_TabSize * font->GetTabWidth();
    layout.pixelCorrect = m_PixelCorrect;
    layout.fontSize = m_FontSize;
    layout.fontStyle = m_FontStyle;
    // Comes last, so that the request sees the font, text, size and style set above.
    layout.RequestCharacters();
}

void GUIText::RenderGUIElement(const Rectf& cameraRect)
{
    if (m_Text.empty())
        return;
    Font* font;
    Vorna::Material* material;
    GetEffectiveFontAndMaterial(font, material);
    if (font == nullptr || material == nullptr)
        return;
    Shader* shader = material->GetShader();
    Lumaform::IntShader* compiled = shader != nullptr ? shader->GetCompiledShader() : nullptr;
    if (compiled == nullptr || compiled->GetSubShaderCount() == 0)
        return;

    TextMeshLayout layout;
    SetupTextLayout(layout, font);
    const int units = (int)layout.GetText().size();
    if (units == 0)
        return;
    GfxDevice& device = GetGfxDevice();
    DynamicVBO& vbo = device.GetDynamicVBO();
    const uint32_t channels = (1u << kShaderChannelVertex) | (1u << kShaderChannelTexCoord0);
    void* vertexMemory = nullptr;
    void* indexMemory = nullptr;
    // The chunk is sized for one quad per text unit, 4 vertices and 6 indices: five units ask for
    // 20 and 30. Generate writes straight into it and returns the counts really used.
    if (!vbo.GetChunk(channels, 4 * units, 6 * units, DynamicVBO::kDrawIndexedTriangles, &vertexMemory, &indexMemory) ||
        vertexMemory == nullptr || indexMemory == nullptr)
        return;
    TextVertex* vertices = static_cast<TextVertex*>(vertexMemory);
    int vertexCount = 0, indexCount = 0;
    AABB bounds;
    layout.Generate(StrideIterator<Vector3f>(&vertices[0].position, sizeof(TextVertex)), StrideIterator<Vector2f>(&vertices[0].uv, sizeof(TextVertex)),
                    static_cast<UInt16*>(indexMemory), vertexCount, indexCount, bounds);
    // The memory must not be written after this, and the chunk has to be released before DrawChunk
    // can use it.
    vbo.ReleaseChunk(vertexCount, indexCount);

    DeviceMatrices saved;
    SaveDeviceMatrices(saved);
    Vector3f p, s;
    TransformPlacement(GetGameObject(), p, s);
    Matrix4x4f translation, scaling;
    if (m_PixelCorrect)
    {
        LoadPixelMatrix(Rectf(0.0f, 0.0f, cameraRect.width, cameraRect.height), true, false);
        const float pixelScale = GetFont() != nullptr ? GetFont()->GetPixelScale() : 1.0f;
        // Undoes the font's pixel scale: a scale of 2 gives 0.5. A zero scale is taken as 1 to
        // avoid the division.
        const float k = pixelScale != 0.0f ? 1.0f / pixelScale : 1.0f;
        // Adding 0.5 before floorf rounds to the nearest whole pixel: 0.25 of 801 pixels is 200.25
        // and becomes 200. The transform's scale plays no part in this mode.
        translation.SetTranslate(Vector3f(floorf(p.x * cameraRect.width + m_PixelOffset.x + 0.5f), floorf(p.y * cameraRect.height + m_PixelOffset.y + 0.5f), 0.0f));
        scaling.SetScale(Vector3f(k, k, 1.0f));
    }
    else
    {
        Matrix4x4f projection;
        projection.SetOrtho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 100.0f);
        device.SetProjectionMatrix(projection);
        // The projection spans 0 to 1 across the viewport, so the pixel offset is divided by the
        // camera's size: 10 pixels of 800 become 0.0125.
        translation.SetTranslate(Vector3f(p.x + m_PixelOffset.x / cameraRect.width, p.y + m_PixelOffset.y / cameraRect.height, 0.0f));
        scaling.SetScale(Vector3f(0.05f * s.x, 0.05f * s.y, 1.0f));
    }
    // The scaling acts first and the translation after it, so the position itself is not scaled.
    // The view matrix carries the whole placement, and the world matrix stays identity.
    device.SetViewMatrix(translation * scaling);
    device.SetWorldMatrix(Matrix4x4f::identity);
    // Only in this mode does the placement matrix give pixels, which the count needs.
    if (m_PixelCorrect)
    {
        const Matrix4x4f placed = translation * scaling;
        const Vector3f low = placed.MultiplyPoint3(bounds.GetMin()), high = placed.MultiplyPoint3(bounds.GetMax());
        CountGUIPixels(Rectf(low.x, low.y, high.x - low.x, high.y - low.y));
    }
    const int passCount = compiled->GetSubShader(0).GetUsablePassCount();
    for (int pass = 0; pass < passCount; ++pass)
    {
        // A pass that yields no channel assignment is skipped. The same chunk serves every pass,
        // and three indices make one triangle, so 30 indices draw 10.
        if (const ChannelAssigns* assigns = material->SetPassWithShader(pass, shader, 0))
            vbo.DrawChunk(*assigns, indexCount / 3);
    }
    LoadDeviceMatrices(saved);
}

Rectf GUIText::GetScreenRect(const Rectf& cameraRect)
{
    if (m_Text.empty())
        return Rectf();
    Font* font;
    Vorna::Material* material;
    GetEffectiveFontAndMaterial(font, material);
    if (font == nullptr)
        return Rectf();
    TextMeshLayout layout;
    SetupTextLayout(layout, font);
    const AABB bounds = layout.GetBounds();
    const Vector3f& c = bounds.GetCenter();
    const Vector3f& e = bounds.GetExtent();
    RenderManager* manager = GetRenderManagerPtr();
    const Rectf window = manager != nullptr ? manager->GetWindowRect() : Rectf();
    Vector3f p, s;
    TransformPlacement(GetGameObject(), p, s);
    if (m_PixelCorrect)
    {
        const float pixelScale = font->GetPixelScale();
        const float k = pixelScale != 0.0f ? 1.0f / pixelScale : 1.0f;
        // Uses the window's size, the space into which GUILayer::HitTest brings its point, with
        // the same rounding as the draw.
        const float tx = floorf(window.width * p.x + m_PixelOffset.x + 0.5f);
        const float ty = floorf(window.height * p.y + m_PixelOffset.y + 0.5f);
        const float cx = c.x * k + tx, cy = c.y * k + ty;
        const float hx = e.x * k, hy = e.y * k;
        // The bounds hold a centre and half sizes: a placed centre of 110 with a half width of 4
        // gives a rectangle from 106, 8 wide.
        return Rectf(cx - hx, cy - hy, 2.0f * hx, 2.0f * hy);
    }
    // Worked out in viewport units and turned into window pixels at the end. With a scale of 1,
    // centre 2, extent 2, no offset and position 0.5, the middle is 0.6 and the half width 0.1; a
    // window 800 wide gives a left edge of 400 and a width of 160.
    const float a = 0.05f * s.x, b = 0.05f * s.y;
    const float cx = a * c.x + m_PixelOffset.x / cameraRect.width + p.x;
    const float cy = b * c.y + m_PixelOffset.y / cameraRect.height + p.y;
    const float hx = a * e.x, hy = b * e.y;
    return Rectf((cx - hx) * window.width, (cy - hy) * window.height, 2.0f * hx * window.width, 2.0f * hy * window.height);
}
