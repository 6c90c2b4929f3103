/*
 * Measures, places and draws GUI styles: a background picture with an image and a text on top.
 * Sizing and drawing both take their text layout from GetGenerator, so wrapping and font choice
 * agree between them. Drawing snaps the rectangle, picks a state, draws the background, then
 * places and draws the content, with pictures going through DrawGUIPicture, which swaps in cheaper
 * materials and queues where it can. Tints, the enabled flag, the default font and the cached
 * materials are shared by all styles, so callers set them before they draw. Code that narrows the
 * clip rectangle puts the earlier one back before it returns.
 */
#include "Runtime/GUI/GUIStyle.h"

#include <math.h>

#include <algorithm>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/RenderLayers/DrawGUITexture/DrawGUITexture.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GUI/GUIClip.h"
#include "Runtime/GUI/GUIPictureQueue.h"
#include "Runtime/GUI/Private/TextMeshGenerator2.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Shaders/ShaderSystem.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/GfxDevice/Types/TextureDimension.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// The first tint multiplies backgrounds and content alike; the second applies to backgrounds only
// and the third to text and images only.
ColorRGBAf s_Color(1.0f, 1.0f, 1.0f, 1.0f);
ColorRGBAf s_BackgroundColor(1.0f, 1.0f, 1.0f, 1.0f);
ColorRGBAf s_ContentColor(1.0f, 1.0f, 1.0f, 1.0f);
bool s_Enabled = true;
PPtr<Font> s_DefaultFont;
GUIStyleGlobals::TextObserver s_TextObserver = nullptr;

const float kTabSize = 16.0f;

bool HasBackground(const GUIStyleState& state)
{
    return PPtr<Texture>(state.background).Resolve() != nullptr;
}

// A text-only style reports no image size even when it is given an image, so the layout code needs
// no separate test for that case.
Vector2f ImageSize(const GUIStyle& style, Texture* image)
{
    if (image == nullptr || style.imagePosition == GUIStyle::kTextOnly)
        return Vector2f(0.0f, 0.0f);
    return Vector2f((float)image->GetDataWidth(), (float)image->GetDataHeight());
}

// The lower bound matters where text is wider than the content box: the room left for the image is
// then negative, and the image shrinks to nothing instead of getting a negative size.
float Clamp01(float v)
{
    return std::min(std::max(v, 0.0f), 1.0f);
}

// Rounds to whole pixels, halves upwards: 25 by 10 at a scale of 0.5 gives 13 by 5.
Vector2f ScaleImage(const Vector2f& size, float k)
{
    return Vector2f(floorf(k * size.x + 0.5f), floorf(k * size.y + 0.5f));
}

// Sizes add up along the direction of stacking and take the larger across it. A 16 by 16 image
// with a 40 by 12 text gives 56 by 16 side by side and 40 by 28 stacked.
Vector2f Combine(int imagePosition, const Vector2f& image, const Vector2f& text)
{
    switch (imagePosition)
    {
        case GUIStyle::kImageLeft: return Vector2f(image.x + text.x, std::max(image.y, text.y));
        case GUIStyle::kImageAbove: return Vector2f(std::max(image.x, text.x), image.y + text.y);
        case GUIStyle::kImageOnly: return image;
        case GUIStyle::kTextOnly: return text;
        default: return Vector2f(0.0f, 0.0f);
    }
}
} // namespace

namespace GUIStyleGlobals
{
void SetColor(const ColorRGBAf& color) { s_Color = color; }
void SetBackgroundColor(const ColorRGBAf& color) { s_BackgroundColor = color; }
void SetContentColor(const ColorRGBAf& color) { s_ContentColor = color; }
const ColorRGBAf& GetColor() { return s_Color; }
const ColorRGBAf& GetBackgroundColor() { return s_BackgroundColor; }
const ColorRGBAf& GetContentColor() { return s_ContentColor; }
void SetEnabled(bool enabled) { s_Enabled = enabled; }
bool GetEnabled() { return s_Enabled; }

void SetDefaultFont(Font* font)
{
    s_DefaultFont = font != nullptr ? font : GetBuiltinFont();
}

Font* GetDefaultFont()
{
    return s_DefaultFont.Resolve();
}
} // namespace GUIStyleGlobals

// A fixed size of zero means that axis is free and keeps the rectangle's own extent.
Rectf GetSizedRect(const GUIStyle& style, const Rectf& rect)
{
    return Rectf(rect.x, rect.y, style.fixedWidth != 0.0f ? style.fixedWidth : rect.width, style.fixedHeight != 0.0f ? style.fixedHeight : rect.height);
}

// Rounds both edges and derives the size from them, so rectangles that share an edge still share
// it afterwards. With x 0.4 and width 10.2 the edges become 0 and 11, a width of 11.
Rectf SnapRectEdges(const Rectf& r)
{
    const float x = floorf(r.x + 0.5f);
    const float y = floorf(r.y + 0.5f);
    return Rectf(x, y, floorf(r.x + r.width + 0.5f) - x, floorf(r.y + r.height + 0.5f) - y);
}

// Rounds the size by itself, so it does not vary with the position: x 0.4 and width 10.2 give x 0
// and width 10, where SnapRectEdges gives 11.
Rectf SnapRectValues(const Rectf& r)
{
    return Rectf(floorf(r.x + 0.5f), floorf(r.y + 0.5f), floorf(r.width + 0.5f), floorf(r.height + 0.5f));
}

// Tries the style's own font, then the default set for the GUI, then the built-in one. Null is
// possible after all three, so callers must test for it.
Font* GUIStyle::GetCurrentFont() const
{
    if (Font* own = PPtr<Font>(font).Resolve())
        return own;
    if (Font* defaultFont = GUIStyleGlobals::GetDefaultFont())
        return defaultFont;
    if (Font* builtin = GetBuiltinFont())
        return builtin;
    LogString("Couldn't load default font or font material!");
    return nullptr;
}

float GUIStyle::GetLineHeight() const
{
    Font* current = GetCurrentFont();
    return current != nullptr ? current->GetLineSpacing(fontSize) : 0.0f;
}

// Takes the full rectangle and removes the padding itself, so callers must not remove it first.
// Null means there is no font, or a wrapping style that shows only its image. Wrapping is the only
// case where the rectangle matters; otherwise the wrap width is 0.
TextMeshGenerator2* GUIStyle::GetGenerator(const Rectf& rect, const UTF16String& text, Texture* image) const
{
    Font* current = GetCurrentFont();
    if (current == nullptr)
        return nullptr;
    if (!wordWrap)
        return &TextMeshGenerator2::Get(text, current, alignment, 0.0f, kTabSize, fontSize, fontStyle);
    if (imagePosition == kImageOnly)
        return nullptr;
    float wrapWidth = rect.width - padding.left - padding.right;
    if (imagePosition == kImageLeft && image != nullptr)
    {
        const Vector2f size = ImageSize(*this, image);
        const float contentHeight = rect.height - padding.top - padding.bottom;
        if (size.x > 0.0f && size.y > 0.0f)
        {
            // A left image takes its scaled width away from the text. With 100 by 20 of content
            // and a 40 by 40 image, the height limits the scale to 0.5, the image takes 20 and the
            // text wraps at 80.
            const float k = Clamp01(std::min(wrapWidth / size.x, contentHeight / size.y));
            wrapWidth -= floorf(k * size.x + 0.5f);
        }
    }
    // The style's font size and font style go along only with its own font; a fallback font gets 0
    // for both here.
    const bool ownFont = PPtr<Font>(font).Resolve() != nullptr;
    return &TextMeshGenerator2::Get(text, current, alignment, wrapWidth, kTabSize, ownFont ? fontSize : 0, ownFont ? fontStyle : 0);
}

Vector2f GUIStyle::CalcSize(const UTF16String& text, Texture* image) const
{
    if (fixedWidth != 0.0f && fixedHeight != 0.0f)
        return Vector2f(fixedWidth, fixedHeight);
    Vector2f t(0.0f, 0.0f);
    if (text.length > 0 && imagePosition != kImageOnly)
    {
        if (TextMeshGenerator2* generator = GetGenerator(Rectf(0, 0, 0, 0), text, image))
            t = Vector2f(generator->GetTextRect().width, generator->GetTextRect().height);
    }
    const Vector2f i = ImageSize(*this, image);
    Vector2f size = Combine(imagePosition, i, t);
    // With neither text nor image the style still takes one line of height, so an empty field does
    // not collapse to its padding.
    if (text.length == 0 && image == nullptr && imagePosition != kImageOnly)
        size.y = GetLineHeight();
    return Vector2f(fixedWidth != 0.0f ? fixedWidth : size.x + padding.left + padding.right,
                    fixedHeight != 0.0f ? fixedHeight : size.y + padding.top + padding.bottom);
}

float GUIStyle::CalcHeight(const UTF16String& text, Texture* image, float width) const
{
    if (fixedHeight != 0.0f)
        return fixedHeight;
    float t = 0.0f;
    if (text.length > 0 && imagePosition != kImageOnly)
    {
        // The height of 1000 only feeds the height limit on a left image's scale in GetGenerator;
        // the given width is what decides the wrapping.
        if (TextMeshGenerator2* generator = GetGenerator(Rectf(0, 0, width, 1000), text, image))
            t = generator->GetTextRect().height;
    }
    const float i = ImageSize(*this, image).y;
    float height;
    switch (imagePosition)
    {
        case kImageLeft: height = std::max(i, t); break;
        case kImageAbove: height = i + t; break;
        case kImageOnly: height = i; break;
        case kTextOnly: height = t; break;
        default: height = 0.0f; break;
    }
    return height + padding.top + padding.bottom;
}

// A wrapping text can shrink to 32 at the least, or to its full width where that is smaller. A
// wrapping text 200 wide with a 16 wide left image and 4 of padding on each side gives a minimum
// of 56 and a maximum of 224. A fixed width is returned as it is, with no padding added.
void GUIStyle::CalcMinMaxWidth(const UTF16String& text, Texture* image, float& minWidth, float& maxWidth) const
{
    if (fixedWidth != 0.0f)
    {
        minWidth = maxWidth = fixedWidth;
        return;
    }
    float width = 0.0f;
    if (Font* current = GetCurrentFont())
    {
        const bool ownFont = PPtr<Font>(font).Resolve() != nullptr;
        width = TextMeshGenerator2::Get(text, current, alignment, 0.0f, kTabSize, ownFont ? fontSize : 0, ownFont ? fontStyle : 0).GetTextRect().width;
    }
    maxWidth = width;
    minWidth = wordWrap ? std::min(width, 32.0f) : width;
    if (image != nullptr)
    {
        const float iw = (float)image->GetDataWidth();
        if (imagePosition == kImageAbove)
        {
            minWidth = std::max(minWidth, iw);
            maxWidth = std::max(maxWidth, iw);
        }
        else if (imagePosition == kImageOnly)
            minWidth = maxWidth = iw;
        else if (imagePosition == kImageLeft)
        {
            minWidth += iw;
            maxWidth += iw;
        }
    }
    minWidth += padding.left + padding.right;
    maxWidth += padding.left + padding.right;
}

Vector2f GUIStyle::GetCursorPixelPosition(const Rectf& rect, const UTF16String& text, Texture* image, int index) const
{
    TextMeshGenerator2* generator = GetGenerator(rect, text, image);
    if (generator == nullptr)
        return Vector2f(0.0f, 0.0f);
    // The generator was laid out from the full rectangle, but positions are asked for inside the
    // padded one. Both offsets are added here and taken off again in GetCursorStringIndex, so the
    // two must change together.
    const Vector2f p = generator->GetCursorPosition(padding.Remove(rect), index);
    return Vector2f(p.x + contentOffset.x + clipOffset.x, p.y + contentOffset.y + clipOffset.y);
}

int GUIStyle::GetCursorStringIndex(const Rectf& rect, const UTF16String& text, Texture* image, const Vector2f& point) const
{
    TextMeshGenerator2* generator = GetGenerator(rect, text, image);
    if (generator == nullptr)
        return 0;
    const Vector2f p(point.x - contentOffset.x - clipOffset.x, point.y - contentOffset.y - clipOffset.y);
    return generator->GetCursorIndexAtPosition(padding.Remove(rect), p);
}

// States 0 to 3 are normal, hover, active and focused, and 4 to 7 are the same four for a control
// that is on. Later tests replace earlier choices, so active wins over focus and focus over hover,
// and a disabled control drops them all. A state without a background does not become the
// candidate in the first three tests, and active counts only together with hover.
const GUIStyleState& GUIStyle::ChooseState(bool hover, bool active, bool on, bool keyboardFocus) const
{
    const bool enabled = GUIStyleGlobals::GetEnabled();
    const int base = on ? 4 : 0;
    const GUIStyleState& normal = states[base + 0];
    const GUIStyleState& hoverState = states[base + 1];
    const GUIStyleState& activeState = states[base + 2];
    const GUIStyleState& focusedState = states[base + 3];
    const GUIStyleState* candidate = nullptr;
    if (hover && HasBackground(hoverState))
        candidate = &hoverState;
    if (keyboardFocus)
    {
        if (HasBackground(focusedState))
            candidate = &focusedState;
        else if (HasBackground(hoverState))
            candidate = &hoverState;
    }
    if (active && hover && HasBackground(activeState))
        candidate = &activeState;
    if (!enabled)
        candidate = &normal;
    if (!on)
        return candidate != nullptr && HasBackground(*candidate) ? *candidate : normal;
    if (candidate != nullptr && HasBackground(*candidate) && enabled)
        return *candidate;
    // An on control without a usable candidate takes the on normal state only if that has a
    // background; otherwise it looks like one that is off.
    return HasBackground(states[4]) ? states[4] : states[0];
}

// Fills the two rectangles and the size of the content as a whole. That size is not cut to the
// content box, because DrawContent compares the two to decide whether clipping is needed.
void GUIStyle::CalcContentPlacement(const Rectf& rect, const UTF16String& text, Texture* image, Rectf& imageRect, Rectf& textRect, Vector2f& s) const
{
    const Rectf c = padding.Remove(rect);
    Vector2f t(0.0f, 0.0f);
    if (imagePosition != kImageOnly && text.length > 0)
    {
        if (TextMeshGenerator2* generator = GetGenerator(rect, text, image))
            t = Vector2f(generator->GetTextRect().width, generator->GetTextRect().height);
    }
    Vector2f i = ImageSize(*this, image);
    switch (imagePosition)
    {
        case kImageLeft:
            // The text keeps its width and the image gives way. In a box 100 by 40 with a text 70
            // wide, a 60 by 30 image is scaled by 0.5 to 30 by 15, and the total width is 100. The
            // width test also keeps a missing image out of the divisions.
            if (i.x > 0.0f)
                i = ScaleImage(i, Clamp01(std::min((c.width - t.x) / i.x, c.height / i.y)));
            s = Vector2f(i.x + t.x, std::max(i.y, t.y));
            break;
        case kImageAbove:
            if (i.x > 0.0f)
                i = ScaleImage(i, Clamp01(std::min(c.width / i.x, (c.height - t.y) / i.y)));
            s = Vector2f(std::max(i.x, t.x), i.y + t.y);
            break;
        case kImageOnly:
            if (i.x > 0.0f)
                i = ScaleImage(i, std::min(std::min(c.width / i.x, c.height / i.y), 1.0f));
            s = i;
            break;
        case kTextOnly: s = t; break;
        default: s = Vector2f(0.0f, 0.0f); break;
    }
    // The alignment counts row by row from the top left to the bottom right, and a value outside 0
    // to 8 falls back to the top left. The factors are shares of the free space: alignment 5 puts
    // a content 40 wide in a box 100 wide at 60 from the left and halfway down.
    static const float kFactors[9][2] = { { 0, 0 }, { 0.5f, 0 }, { 1, 0 }, { 0, 0.5f }, { 0.5f, 0.5f }, { 1, 0.5f }, { 0, 1 }, { 0.5f, 1 }, { 1, 1 } };
    const float h = alignment >= 0 && alignment <= 8 ? kFactors[alignment][0] : 0.0f;
    const float v = alignment >= 0 && alignment <= 8 ? kFactors[alignment][1] : 0.0f;
    // Content larger than the box makes the free space negative, so centred content sticks out
    // equally on both sides and right-aligned content sticks out on the left.
    const Vector2f p(floorf((c.width - s.x) * h + c.x + contentOffset.x + 0.5f), floorf((c.height - s.y) * v + c.y + contentOffset.y + 0.5f));
    imageRect = Rectf();
    textRect = Rectf();
    switch (imagePosition)
    {
        case kImageLeft:
            if (i.x > 0.0f)
                imageRect = Rectf(p.x, p.y + (s.y - i.y) * 0.5f, i.x, i.y);
            // The text starts one pixel after the image; that pixel is not part of the total size
            // in s.
            if (t.x > 0.0f)
                textRect = Rectf(i.x > 0.0f ? p.x + i.x + 1.0f : p.x, p.y + (s.y - t.y) * 0.5f, t.x, t.y);
            break;
        case kImageAbove:
            // The narrower of the two is centred on the wider: in a total width of 80, an image 20
            // wide starts 30 to the right of p.x. An absent part gets a zero width, which
            // DrawContent tests for.
            imageRect = Rectf(floorf((s.x - i.x) * 0.5f + p.x + 0.5f), p.y, i.x, i.y);
            textRect = Rectf(floorf((s.x - t.x) * 0.5f + p.x + 0.5f), p.y + i.y, t.x, t.y);
            break;
        case kImageOnly: imageRect = Rectf(floorf((s.x - i.x) * 0.5f + p.x + 0.5f), p.y, i.x, i.y); break;
        case kTextOnly: textRect = Rectf(p.x, p.y, t.x, t.y); break;
        default: break;
    }
}

namespace
{
// The clip, text and blit materials are handed out by the getters below. The other five are chosen
// inside DrawGUIPicture, and ForgetPictureMaterials destroys them.
PPtr<Vorna::Material> s_ClipMaterial;
PPtr<Vorna::Material> s_TextMaterial;
PPtr<Vorna::Material> s_BlitMaterial;
PPtr<Vorna::Material> s_UnclippedMaterial;
PPtr<Vorna::Material> s_OpaqueMaterial;
PPtr<Vorna::Material> s_ColorMaterial;
PPtr<Vorna::Material> s_ColorOpaqueMaterial;
PPtr<Vorna::Material> s_CopyMaterial;

// Creates the material at first use and caches it. A shader that cannot be found gives null and
// caches nothing, so the next call tries again; callers have to cope with null.
Vorna::Material* GUIMaterialFor(PPtr<Vorna::Material>& cache, const char* shaderName)
{
    if (Vorna::Material* material = cache.Resolve())
        return material;
    EngineSetupHooks& hooks = GetEngineSetupHooks();
    Shader* shader = CastByClassID<Shader>(hooks.getBuiltinResource != nullptr ? hooks.getBuiltinResource(Shader::GetClassIDStatic(), shaderName) : nullptr);
    if (shader == nullptr)
        return nullptr;
    Vorna::Material* material = Vorna::Material::CreateMaterial(*shader, 13);
    cache = material;
    GUIClip::InitializeGUIClipTexture();
    // The shader's own default would otherwise stand in for the clip texture published globally.
    FastPropertyName clipName;
    clipName.Init("_GUIClipTexture");
    Lumaform::PropertySheet* globals = GetGlobalPropertySheet();
    TexEnv* published = globals != nullptr ? globals->GetTexEnv(clipName) : nullptr;
    TexEnv* own = material != nullptr ? material->GetProperties().GetTexEnv(clipName) : nullptr;
    // A shader without this property has no entry of its own and is left as it is.
    if (published != nullptr && own != nullptr)
        own->SetTexture(published->GetTextureID(), kTexDim2D, nullptr, nullptr);
    return material;
}

ColorRGBAf MultiplyColors(const ColorRGBAf& a, const ColorRGBAf& b)
{
    return ColorRGBAf(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

// The device's product of two colours, channel by channel, rounded to the nearest step.
ColorRGBA32 ModulateColors(ColorRGBA32 a, ColorRGBA32 b)
{
    // Doubling both sides lets the rounding of x * y / 255 stay in integers: 128 times 128 gives
    // 33023 / 510, which is 64. A factor of 255 returns the other value unchanged, so white is a
    // neutral tint.
    auto times = [](uint8_t x, uint8_t y) { return uint8_t((x * y * 2 + 255) / 510); };
    return ColorRGBA32(times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a));
}

ColorRGBAf HalvedWhenDisabled(ColorRGBAf color)
{
    if (!GUIStyleGlobals::GetEnabled())
        color.a *= 0.5f;
    return color;
}

Rectf IntersectGUIRects(const Rectf& a, const Rectf& b)
{
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a size of zero, not a negative one.
    return Rectf(x, y, std::max(right - x, 0.0f), std::max(bottom - y, 0.0f));
}

Rectf CurrentGUIClipRect()
{
    GUIClip::State* state = GUIClip::GetState();
    // Without a clip state the rectangle is so large that intersecting with it leaves ordinary GUI
    // rectangles as they were.
    return state != nullptr ? state->clipRect : Rectf(-1e6f, -1e6f, 2e6f, 2e6f);
}

FastPropertyName GUIPropertyName(FastPropertyName& name, const char* text)
{
    // An index of -1 marks a name not yet looked up, so the static names are initialised once, at
    // their first use.
    if (name.index == -1)
        name.Init(text);
    return name;
}

void DrawWhiteGUIRect(const Rectf& rect, const ColorRGBAf& color)
{
    GUIStyleGlobals::DrawGUIPicture(rect, GetWhiteTexture(), Rectf(0, 0, 1, 1), 0, 0, 0, 0, ColorRGBA32(color), GUIStyleGlobals::GetClipMaterial());
}

// All GUI text shares one material, so its colour and texture are set for each draw, right before
// the passes run. The texture comes from the font, or failing that from the font material's main
// texture.
void DrawGUIText(const Rectf& rect, TextMeshGenerator2& generator, const ColorRGBAf& color)
{
    Vorna::Material* material = GUIStyleGlobals::GetTextMaterial();
    Font* font = generator.GetFont();
    if (material == nullptr || font == nullptr)
        return;
    static FastPropertyName s_ColorName, s_MainTexName;
    Texture* texture = font->GetTexture();
    if (texture == nullptr)
    {
        Vorna::Material* fontMaterial = font->GetMaterial();
        texture = fontMaterial != nullptr ? CastByClassID<Texture>(fontMaterial->GetTexture(GUIPropertyName(s_MainTexName, "_MainTex"))) : nullptr;
    }
    material->SetColor(GUIPropertyName(s_ColorName, "_Color"), color);
    material->SetTexture(GUIPropertyName(s_MainTexName, "_MainTex"), texture);

    GfxDevice& device = GetGfxDevice();
    const Matrix4x4f view = device.GetViewMatrix();
    const Matrix4x4f world = device.GetWorldMatrix();
    const Vector2f offset = generator.GetTextOffset(rect);
    const float scale = font->GetPixelScale();
    // The mesh is drawn smaller by the font's pixel scale: a scale of 2 gives 0.5. Zero is taken
    // as 1 to avoid the division.
    const float inverse = scale != 0.0f ? 1.0f / scale : 1.0f;
    Matrix4x4f translation, scaling;
    translation.SetTranslate(Vector3f(offset.x, offset.y, 0.0f));
    scaling.SetScale(Vector3f(inverse, inverse, 1.0f));
    CountGUIPixels(rect);
    // The text's offset and scale replace the view matrix instead of adding to it, so the saved
    // matrices must be put back after the passes or later draws would land in the wrong place.
    device.SetViewMatrix(translation * scaling);
    const int passCount = material->GetPassCount();
    for (int pass = 0; pass < passCount; ++pass)
    {
        if (const ChannelAssigns* channels = material->SetPass(pass, 0))
            generator.Render(*channels);
    }
    device.SetViewMatrix(view);
    device.SetWorldMatrix(world);
}
} // namespace

namespace GUIStyleGlobals
{
void SetTextObserver(TextObserver observer)
{
    s_TextObserver = observer;
}

Vorna::Material* GetClipMaterial() { return GUIMaterialFor(s_ClipMaterial, "Internal-GUITextureClip.shader"); }
Vorna::Material* GetTextMaterial() { return GUIMaterialFor(s_TextMaterial, "Internal-GUITextureClipText.shader"); }
Vorna::Material* GetBlitMaterial() { return GUIMaterialFor(s_BlitMaterial, "Internal-GUITextureBlit.shader"); }

void ForgetPictureMaterials()
{
    // Held pictures still refer to these materials, so they have to be drawn before any of them is
    // destroyed. The emptied caches are filled again at the next use.
    GUIPictureQueue::Flush();
    for (PPtr<Vorna::Material>* cache : { &s_UnclippedMaterial, &s_OpaqueMaterial, &s_ColorMaterial, &s_ColorOpaqueMaterial, &s_CopyMaterial })
    {
        if (Vorna::Material* material = cache->Resolve())
            DestroySingleObject(material);
        *cache = nullptr;
    }
}

// Looks for the cheapest way to the same pixels: a clear of the screen, a plain colour, a copy of
// the texels, then an opaque or blended draw without the clip texture. Only the GUI's clip and
// blit materials are replaced; a caller's own material is drawn directly as given.
void DrawGUIPicture(const Rectf& rect, Texture* texture, const Rectf& source, int left, int right, int top, int bottom, ColorRGBA32 color,
                    Vorna::Material* material)
{
    // The GUI's own materials blend by alpha: a nine-slice's clear centre changes no pixel.
    const bool ours = material != nullptr && (material == s_ClipMaterial.Resolve() || material == s_BlitMaterial.Resolve());
    // The replacement materials do not apply the clip texture, so they may be used only where it
    // would keep the whole snapped rectangle.
    if (ours && texture != nullptr && GUIClip::ClipTextureKeepsAll(SnapGUIRect(rect)))
    {
        Texture2D* picture = texture->GetDimension() == kTexDim2D ? CastByClassID<Texture2D>(texture) : nullptr;
        ColorRGBA32 texel;
        Vorna::Material* plain = nullptr;
        if (picture != nullptr && picture->GetOneColor(texel))
        {
            // With a single texel colour the tint can be multiplied in here once. An opaque result
            // over the whole screen becomes a clear; a texel alpha of 128 under an opaque tint
            // gives 128, so that picture has to blend.
            const ColorRGBA32 drawn = ModulateColors(color, texel);
            if (drawn.a == 255 && GUIClip::CoversScreen(SnapGUIRect(rect)))
            {
                const float rgba[4] = { drawn.r / 255.0f, drawn.g / 255.0f, drawn.b / 255.0f, 1.0f };
                // Every picture held for this render target lies under the clear.
                GUIPictureQueue::DropAll();
                GetGfxDevice().Clear(kGfxClearColor, rgba, 1.0f, 0);
                CountGUIPixels(SnapGUIRect(rect));
                return;
            }
            plain = drawn.a == 255 ? GUIMaterialFor(s_ColorOpaqueMaterial, "Internal-GUIColorOpaque.shader")
                                   : GUIMaterialFor(s_ColorMaterial, "Internal-GUIColor.shader");
            // The colour takes in the texel only when the colour material exists. Otherwise the
            // texture is still sampled below, and the texel would be multiplied in twice.
            if (plain != nullptr)
                color = drawn;
        }
        // An opaque picture in white is its texels as they are: the copy shader samples them
        // without the vertex colour's product, which changes none of them.
        const bool opaque = color.a == 255 && picture != nullptr && picture->IsOpaque();
        if (plain == nullptr && opaque && color.r == 255 && color.g == 255 && color.b == 255)
            plain = GUIMaterialFor(s_CopyMaterial, "Internal-BlitCopy.shader");
        if (plain == nullptr)
            plain = opaque ? GUIMaterialFor(s_OpaqueMaterial, "Internal-GUITextureOpaque.shader")
                           : GUIMaterialFor(s_UnclippedMaterial, "Internal-GUITextureUnclipped.shader");
        // If no replacement could be made, the caller's material stays and the picture is still
        // drawn with it.
        if (plain != nullptr)
            material = plain;
    }
    // The flag was worked out before the swap, so it also holds for the replacement materials.
    if (ours && texture != nullptr && GUIPictureQueue::IsOpen() && IsGfxDevice())
    {
        const bool opaque =
            material == s_OpaqueMaterial.Resolve() || material == s_ColorOpaqueMaterial.Resolve() || material == s_CopyMaterial.Resolve();
        // Only the copy material gets this companion: its tint is white, so an area of one texel
        // colour can be drawn in exactly that colour.
        Vorna::Material* plain =
            material == s_CopyMaterial.Resolve() ? GUIMaterialFor(s_ColorOpaqueMaterial, "Internal-GUIColorOpaque.shader") : nullptr;
        GUIPictureQueue::Add(rect, texture, source, left, right, top, bottom, color, material, ours, opaque, plain);
        return;
    }
    DrawGUITexture(rect, texture, source, left, right, top, bottom, color, material, ours);
}
} // namespace GUIStyleGlobals

void GUIStyle::DrawBackground(const Rectf& rect, const GUIStyleState& state) const
{
    Texture* background = PPtr<Texture>(state.background).Resolve();
    if (background == nullptr)
        return;
    const ColorRGBAf color = HalvedWhenDisabled(MultiplyColors(GUIStyleGlobals::GetColor(), GUIStyleGlobals::GetBackgroundColor()));
    // Overflow lets the picture reach beyond the control without changing its layout: 2 on each
    // side turns 10, 10, 100, 20 into 8, 8, 104, 24.
    const Rectf grown(rect.x - overflow.left, rect.y - overflow.top, rect.width + overflow.left + overflow.right,
                      rect.height + overflow.top + overflow.bottom);
    GUIStyleGlobals::DrawGUIPicture(grown, background, Rectf(0, 0, 1, 1), border.left, border.right, border.top, border.bottom, ColorRGBA32(color),
                                    GUIStyleGlobals::GetClipMaterial());
}

void GUIStyle::DrawContent(const Rectf& rect, const UTF16String& text, Texture* image, const GUIStyleState& state) const
{
    Rectf imageRect, textRect;
    Vector2f s;
    CalcContentPlacement(rect, text, image, imageRect, textRect, s);
    const Rectf c = padding.Remove(rect);
    const ColorRGBAf content = MultiplyColors(GUIStyleGlobals::GetColor(), GUIStyleGlobals::GetContentColor());
    const ColorRGBAf textColor = HalvedWhenDisabled(MultiplyColors(state.textColor, content));
    const ColorRGBAf imageColor = HalvedWhenDisabled(content);

    const bool clipped = clipping != 0 && (s.x > c.width || s.y > c.height);
    const Rectf remembered = CurrentGUIClipRect();
    // The new clip is cut with the one in force, so content cannot escape an enclosing clip area.
    // It is set only when the content is too large, which spares the change for content that fits.
    if (clipped)
        GUIClip::SetGUIClipRect(IntersectGUIRects(Rectf(c.x + contentOffset.x + clipOffset.x, c.y + contentOffset.y + clipOffset.y, c.width, c.height), remembered));
    if (textRect.width > 0.0f && imagePosition != kImageOnly && text.length > 0)
    {
        if (TextMeshGenerator2* generator = GetGenerator(rect, text, image))
        {
            DrawGUIText(textRect, *generator, textColor);
            if (s_TextObserver != nullptr)
            {
                const Font* laidFont = generator->GetFont();
                // A generator size of 0 stands for the font's own size, so the observer is given
                // that instead of 0.
                const int laidSize = generator->GetFontSize() != 0 ? generator->GetFontSize() : laidFont != nullptr ? laidFont->GetFontSize() : 0;
                // The observer gets the content box, the full text rectangle and its visible part,
                // each passed through Unclip. The text pointer refers to the caller's string, so
                // an observer that needs the text later must copy it.
                const GUIStyleGlobals::DrawnText drawn = { &text, GUIClip::Unclip(c), GUIClip::Unclip(textRect),
                                                           GUIClip::Unclip(IntersectGUIRects(textRect, CurrentGUIClipRect())), textColor,
                                                           float(laidSize) };
                s_TextObserver(drawn);
            }
        }
    }
    if (image != nullptr && imageRect.width > 0.0f)
        GUIStyleGlobals::DrawGUIPicture(imageRect, image, Rectf(0, 0, 1, 1), 0, 0, 0, 0, ColorRGBA32(imageColor), GUIStyleGlobals::GetClipMaterial());
    if (clipped)
        GUIClip::SetGUIClipRect(remembered);
}

void GUIStyle::Draw(const Rectf& rect, const UTF16String& text, Texture* image, bool hover, bool active, bool on, bool keyboardFocus) const
{
    const Rectf r = SnapRectEdges(GetSizedRect(*this, rect));
    const GUIStyleState& state = ChooseState(hover, active, on, keyboardFocus);
    DrawBackground(r, state);
    DrawContent(r, text, image, state);
}

void GUIStyle::DrawWithTextSelection(const Rectf& rect, const UTF16String& text, Texture* image, bool hover, bool active, bool on, bool keyboardFocus,
                                     bool composition, int first, int last, const ColorRGBAf& cursorColor, const ColorRGBAf& selectionColor) const
{
    const Rectf r = SnapRectValues(GetSizedRect(*this, rect));
    const GUIStyleState& state = ChooseState(hover, active, on, keyboardFocus);
    DrawBackground(r, state);
    // Selection and cursor are drawn between background and content, so the text lies on top of
    // them. During composition the first call underlines the range, and the second, with both ends
    // equal, draws the cursor at its end.
    if (keyboardFocus)
    {
        if (composition)
        {
            DrawSelectionShapes(r, text, image, first, last, cursorColor, selectionColor, &state);
            DrawSelectionShapes(r, text, image, last, last, cursorColor, selectionColor, nullptr);
        }
        else
            DrawSelectionShapes(r, text, image, first, last, cursorColor, selectionColor, nullptr);
    }
    DrawContent(r, text, image, state);
}

void GUIStyle::DrawCursor(const Rectf& rect, const UTF16String& text, Texture* image, int index, const ColorRGBAf& cursorColor) const
{
    if (GUIStyleGlobals::GetEnabled())
        DrawCursorShape(rect, text, image, index, cursorColor);
}

void GUIStyle::DrawCursorShape(const Rectf& rect, const UTF16String& text, Texture* image, int index, const ColorRGBAf& cursorColor) const
{
    const float L = GetLineHeight();
    Vector2f q = GetCursorPixelPosition(rect, text, image, index);
    // GetCursorPixelPosition added the clip offset; it is taken off again because the shape is
    // drawn without it.
    q.x -= clipOffset.x;
    q.y -= clipOffset.y;
    // At the end of the text a cursor on the right edge moves one pixel in, so in a rectangle from
    // 0 to 100 it is drawn at 99 and stays visible.
    if (index == text.length && q.x >= rect.x + rect.width)
        q.x -= 1.0f;
    DrawWhiteGUIRect(Rectf(q.x, q.y, 1.0f, L), MultiplyColors(cursorColor, GUIStyleGlobals::GetColor()));
}

void GUIStyle::DrawSelectionShapes(const Rectf& rect, const UTF16String& text, Texture* image, int first, int last, const ColorRGBAf& cursorColor,
                                   const ColorRGBAf& selectionColor, const GUIStyleState* compositionState) const
{
    if (!GUIStyleGlobals::GetEnabled())
        return;
    const Rectf c = padding.Remove(rect);
    const Rectf remembered = CurrentGUIClipRect();
    if (clipping != 0)
    {
        const Rectf cut = IntersectGUIRects(c, remembered);
        GUIClip::SetGUIClipRect(Rectf(cut.x + contentOffset.x + clipOffset.x, cut.y + contentOffset.y + clipOffset.y, cut.width, cut.height));
    }
    const float L = GetLineHeight();
    // The ends are put in order first, so a selection made backwards draws the same as one made
    // forwards.
    Vector2f a = GetCursorPixelPosition(rect, text, image, std::min(first, last));
    Vector2f b = GetCursorPixelPosition(rect, text, image, std::max(first, last));
    a.x -= clipOffset.x;
    a.y -= clipOffset.y;
    b.x -= clipOffset.x;
    b.y -= clipOffset.y;
    if (compositionState != nullptr)
    {
        const ColorRGBAf color = MultiplyColors(MultiplyColors(compositionState->textColor, GUIStyleGlobals::GetColor()), GUIStyleGlobals::GetContentColor());
        const float d = std::max(0.03f * L, 1.0f);
        float y = a.y;
        float x0 = a.x;
        // Each line but the last is underlined to the right edge, and later lines start at the
        // content's left edge. With a line height of 20 and ends at y 0 and 40, the loop runs for
        // 0 and 20, and the last line is drawn after it. The tolerance keeps a tiny rounding
        // difference from adding a line.
        while (y < b.y - 0.01f)
        {
            DrawWhiteGUIRect(Rectf(x0, y + 0.95f * L - d, c.x + c.width - x0 + 1.0f, d), color);
            y += ceilf(L);
            x0 = c.x;
        }
        DrawWhiteGUIRect(Rectf(x0, y + 0.95f * L - d, b.x - x0 + 1.0f, d), color);
    }
    else if (first == last)
        DrawCursorShape(rect, text, image, first, cursorColor);
    else
    {
        const ColorRGBAf color = MultiplyColors(selectionColor, GUIStyleGlobals::GetColor());
        if (a.y == b.y)
            DrawWhiteGUIRect(Rectf(a.x, a.y, b.x - a.x + 1.0f, L), color);
        else
        {
            // A selection over several lines takes up to three pieces: the rest of the first line,
            // a full-width block and the start of the last line. With a line height of 20 and ends
            // at y 0 and 60, the block starts at 20 and is 40 high; for two adjoining lines its
            // height is 0.
            DrawWhiteGUIRect(Rectf(a.x, a.y, c.x + c.width - a.x, L), color);
            DrawWhiteGUIRect(Rectf(c.x, a.y + L, c.width, b.y - a.y - L), color);
            // A selection that ends at the very start of a line would otherwise leave a strip one
            // pixel wide there.
            if (b.x != c.x)
                DrawWhiteGUIRect(Rectf(c.x, b.y, b.x - c.x + 1.0f, L), color);
        }
    }
    if (clipping != 0)
        GUIClip::SetGUIClipRect(remembered);
}
