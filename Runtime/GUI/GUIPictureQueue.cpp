#include "Runtime/GUI/GUIPictureQueue.h"

#include <math.h>

#include <algorithm>
#include <vector>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/RenderLayers/DrawGUITexture/DrawGUITexture.h"
#include "Runtime/GfxDevice/BuiltinParamValues.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureDimension.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"

namespace GUIPictureQueue
{
namespace
{
// The window pixels (columns x0..x1, rows y0..y1, inclusive) a draw may touch or surely touches.
struct PixelBox
{
    int x0, y0, x1, y1;
    bool Inside(const PixelBox& other) const { return x0 >= other.x0 && x1 <= other.x1 && y0 >= other.y0 && y1 <= other.y1; }
    bool Empty() const { return x0 > x1 || y0 > y1; }
    long Area() const { return Empty() ? 0 : long(x1 - x0 + 1) * long(y1 - y0 + 1); }
    PixelBox Within(const PixelBox& other) const
    {
        return PixelBox { std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1) };
    }
};

// A hole smaller than this is not worth the extra draws it takes to go around it.
const long kSmallestHole = 4096;

struct Picture
{
    Rectf rect;
    PPtr<Texture> texture;
    Rectf source;
    int left, right, top, bottom;
    ColorRGBA32 color;
    PPtr<Vorna::Material> material;
    bool clearCentreLeftOut;
    Matrix4x4f world, view, projection, clipMatrix;
    int viewport[4];
    // The pixels it may touch; known only for a draw that keeps screen x and y apart.
    bool bounded;
    PixelBox touched;
    bool covered;
    // Drawn with the scissor the device had when it was held.
    bool scissored;
    // Pixels a later opaque picture surely writes over; the picture is drawn around them.
    PixelBox hole;
    // Pixels that sample only texels of one colour (a copied picture): drawn in that colour with
    // plainMaterial.
    PixelBox plain;
    ColorRGBA32 plainColor;
    PPtr<Vorna::Material> plainMaterial;
};

bool s_Open = false;
std::vector<Picture> s_Pictures;

int ClipMatrixIndex()
{
    static int index = -2;
    if (index == -2 && !FindBuiltinMatrix("_GUIClipTextureMatrix", &index))
        index = -1;
    return index;
}

void FlushThroughDevice()
{
    Flush();
}

bool PixelBoxOf(const Picture& picture, float x0, float y0, float x1, float y1, bool surely, PixelBox& out);

// Scissors each band of the box around its part inside `around` (the rows above and below it,
// the columns beside it) and calls draw for it.
template <class Draw>
int DrawBands(const PixelBox& box, const PixelBox& around, Draw draw)
{
    const PixelBox h = around.Within(box);
    if (h.Empty())
    {
        GetGfxDevice().SetScissorRect(box.x0, box.y0, box.x1 - box.x0 + 1, box.y1 - box.y0 + 1);
        draw();
        return 1;
    }
    const PixelBox bands[4] = { { box.x0, box.y0, box.x1, h.y0 - 1 }, { box.x0, h.y1 + 1, box.x1, box.y1 }, { box.x0, h.y0, h.x0 - 1, h.y1 },
                                { h.x1 + 1, h.y0, box.x1, h.y1 } };
    int drawn = 0;
    for (const PixelBox& band : bands)
    {
        if (band.Empty())
            continue;
        GetGfxDevice().SetScissorRect(band.x0, band.y0, band.x1 - band.x0 + 1, band.y1 - band.y0 + 1);
        draw();
        drawn++;
    }
    return drawn;
}

// The picture's whole quad drawn once for each band of its pixels around its hole or its plain
// part, each band a scissor: the rasterizer sees the same quad and gives every pixel outside them
// what a draw of the whole picture gives it. The plain part is the same quad in its colour,
// scissored to it (around the hole). The pixel count is the pixels outside the hole.
void DrawInParts(const Picture& picture, Texture* texture, Vorna::Material* material, Vorna::Material* plainMaterial)
{
    GfxDevice& device = GetGfxDevice();
    const double before = GetGUIPixelsDrawn();
    auto textured = [&] {
        DrawGUITexture(picture.rect, texture, picture.source, picture.left, picture.right, picture.top, picture.bottom, picture.color, material,
                       picture.clearCentreLeftOut);
    };
    auto plain = [&] {
        DrawGUITexture(picture.rect, texture, picture.source, 0, 0, 0, 0, picture.plainColor, plainMaterial, false);
    };
    // The plain part serves where it is the larger of the two; the textured bands then cover what
    // of the hole lies outside it, which a later picture writes over all the same.
    const bool withPlain = plainMaterial != nullptr && !picture.plain.Empty() && picture.plain.Area() >= picture.hole.Within(picture.touched).Area();
    int drawn = DrawBands(picture.touched, withPlain ? picture.plain : picture.hole, textured);
    if (withPlain)
        drawn += DrawBands(picture.plain, picture.hole.Within(picture.plain).Area() >= kSmallestHole ? picture.hole : PixelBox { 0, 0, -1, -1 }, plain);
    device.DisableScissor();
    if (drawn == 0)
        return;
    const double whole = (GetGUIPixelsDrawn() - before) / drawn;
    AddGUIPixelsDrawn(-(GetGUIPixelsDrawn() - before) + std::max(whole - double(picture.hole.Within(picture.touched).Area()), 0.0));
}

// The pixels of a copied picture that sample only the texels of its texture's plain box, through
// bilinear filtering of its first level: empty where it is nine-sliced, drawn smaller than its
// texels, or the texture has none.
PixelBox PlainPixels(const Picture& picture, Texture* texture, ColorRGBA32& color)
{
    const PixelBox none = { 0, 0, -1, -1 };
    Texture2D* image = texture != nullptr && texture->GetDimension() == kTexDim2D ? dynamic_cast<Texture2D*>(texture) : nullptr;
    int box[4];
    if (image == nullptr || !image->GetPlainBox(box, color) || picture.left != 0 || picture.right != 0 || picture.top != 0 || picture.bottom != 0 ||
        (image->HasMipMap() && Texture::GetMasterTextureLimit() != 0))
        return none;
    const Rectf snapped = SnapGUIRect(picture.rect);
    const float tw = (float)image->GetDataWidth(), th = (float)image->GetDataHeight();
    const float uMin = picture.source.x, uMax = picture.source.x + picture.source.width;
    const float vMin = picture.source.y, vMax = picture.source.y + picture.source.height;
    if (uMax <= uMin || vMax <= vMin || snapped.width < (uMax - uMin) * tw || snapped.height < (vMax - vMin) * th)
        return none;
    // A bilinear sample reads the texels within half a texel of its place; a 64th more for rounding.
    const float m = 0.5f + 1.0f / 64.0f;
    const float u0 = (box[0] + m) / tw, u1 = (box[2] - m) / tw, v0 = (box[1] + m) / th, v1 = (box[3] - m) / th;
    const float x0 = snapped.x + (u0 - uMin) / (uMax - uMin) * snapped.width, x1 = snapped.x + (u1 - uMin) / (uMax - uMin) * snapped.width;
    // The quad's bottom edge (the larger y) samples vMin.
    const float yMax = snapped.y + snapped.height;
    const float y0 = yMax - (v1 - vMin) / (vMax - vMin) * snapped.height, y1 = yMax - (v0 - vMin) / (vMax - vMin) * snapped.height;
    PixelBox out;
    if (x1 <= x0 || y1 <= y0 || !PixelBoxOf(picture, x0, y0, x1, y1, true, out))
        return none;
    out = out.Within(picture.touched);
    return out.Area() >= kSmallestHole ? out : none;
}

// The pixel box of a GUI-space rectangle through the picture's matrices and viewport: the pixels
// whose centres lie in it or on its edges (maybe touched), or strictly inside it (surely touched).
// False where the matrices turn, shear or project the rectangle, or (surely) it leaves the depth range.
bool PixelBoxOf(const Picture& picture, float x0, float y0, float x1, float y1, bool surely, PixelBox& out)
{
    Matrix4x4f eye, clip;
    MultiplyMatrices4x4(picture.view, picture.world, eye);
    MultiplyMatrices4x4(picture.projection, eye, clip);
    if (clip.Get(0, 1) != 0.0f || clip.Get(1, 0) != 0.0f || clip.Get(3, 0) != 0.0f || clip.Get(3, 1) != 0.0f || clip.Get(3, 3) <= 0.0f)
        return false;
    const float w = clip.Get(3, 3);
    const Vector3f a = clip.MultiplyPoint3(Vector3f(x0, y0, 0.0f));
    const Vector3f b = clip.MultiplyPoint3(Vector3f(x1, y1, 0.0f));
    if (surely && (a.z / w < -1.0f || a.z / w > 1.0f || b.z / w < -1.0f || b.z / w > 1.0f))
        return false;
    const int* vp = picture.viewport;
    auto toX = [&](float ndc) { return vp[0] + (ndc / w + 1.0f) * 0.5f * vp[2]; };
    auto toY = [&](float ndc) { return vp[1] + (ndc / w + 1.0f) * 0.5f * vp[3]; };
    const float left = std::min(toX(a.x), toX(b.x)), right = std::max(toX(a.x), toX(b.x));
    const float low = std::min(toY(a.y), toY(b.y)), high = std::max(toY(a.y), toY(b.y));
    // Pixel i's centre is i + 0.5; a small margin stands for the rasterizer's rounding.
    const float e = 1.0f / 64.0f;
    if (surely)
        out = PixelBox { (int)floorf(left + e - 0.5f) + 1, (int)floorf(low + e - 0.5f) + 1, (int)ceilf(right - e - 0.5f) - 1,
                         (int)ceilf(high - e - 0.5f) - 1 };
    else
        out = PixelBox { (int)ceilf(left - e - 0.5f), (int)ceilf(low - e - 0.5f), (int)floorf(right + e - 0.5f), (int)floorf(high + e - 0.5f) };
    out.x0 = std::max(out.x0, vp[0]);
    out.y0 = std::max(out.y0, vp[1]);
    out.x1 = std::min(out.x1, vp[0] + vp[2] - 1);
    out.y1 = std::min(out.y1, vp[1] + vp[3] - 1);
    return true;
}
} // namespace

void Begin()
{
    Flush();
    s_Open = true;
}

void End()
{
    Flush();
    s_Open = false;
}

bool IsOpen()
{
    return s_Open;
}

void Add(const Rectf& rect, Texture* texture, const Rectf& source, int left, int right, int top, int bottom, ColorRGBA32 color,
         Vorna::Material* material, bool clearCentreLeftOut, bool opaque, Vorna::Material* plainMaterial)
{
    GfxDevice& device = GetGfxDevice();
    Picture picture;
    picture.rect = rect;
    picture.texture = texture;
    picture.source = source;
    picture.left = left;
    picture.right = right;
    picture.top = top;
    picture.bottom = bottom;
    picture.color = color;
    picture.material = material;
    picture.clearCentreLeftOut = clearCentreLeftOut;
    picture.world = device.GetWorldMatrix();
    picture.view = device.GetViewMatrix();
    picture.projection = device.GetProjectionMatrix();
    const int clipIndex = ClipMatrixIndex();
    picture.clipMatrix = clipIndex >= 0 ? device.GetBuiltinParamValues().GetMatrixParam(clipIndex) : Matrix4x4f::identity;
    device.GetViewport(picture.viewport);
    picture.covered = false;
    picture.scissored = device.IsScissorEnabled();
    picture.hole = PixelBox { 0, 0, -1, -1 };

    // The quads' corners as DrawGUITexture places them; a nine-slice's borders may reach past its rectangle.
    const Rectf snapped = SnapGUIRect(rect);
    const float L = snapped.x, R = snapped.x + snapped.width, yMin = snapped.y, yMax = snapped.y + snapped.height;
    const float xs[4] = { L, L + left, R - right, R };
    const float ys[4] = { yMax, yMax - bottom, yMin + top, yMin };
    picture.bounded = PixelBoxOf(picture, *std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), *std::max_element(xs, xs + 4),
                                 *std::max_element(ys, ys + 4), false, picture.touched);
    picture.plain = PixelBox { 0, 0, -1, -1 };
    picture.plainMaterial = plainMaterial;
    if (plainMaterial != nullptr && picture.bounded && !picture.scissored)
        picture.plain = PlainPixels(picture, texture, picture.plainColor);

    // An opaque picture hides the earlier ones wholly under the pixels it surely writes: its
    // nine-slice's cells tile its rectangle when the borders fit in it, and nothing scissors it.
    PixelBox written;
    if (opaque && xs[1] <= xs[2] && ys[2] <= ys[1] && !device.IsScissorEnabled() && PixelBoxOf(picture, L, yMin, R, yMax, true, written) &&
        !written.Empty())
    {
        for (Picture& earlier : s_Pictures)
        {
            if (earlier.covered || !earlier.bounded)
                continue;
            if (earlier.touched.Inside(written))
            {
                earlier.covered = true;
                continue;
            }
            // Partly under it: the largest such part is left out of the earlier picture's draw.
            const PixelBox under = earlier.touched.Within(written);
            if (!earlier.scissored && under.Area() >= kSmallestHole && under.Area() > earlier.hole.Area())
                earlier.hole = under;
        }
    }
    s_Pictures.push_back(picture);
    SetDeferredDrawFlush(&FlushThroughDevice);
}

void DropAll()
{
    s_Pictures.clear();
    SetDeferredDrawFlush(nullptr);
}

void Flush()
{
    SetDeferredDrawFlush(nullptr);
    if (s_Pictures.empty() || !IsGfxDevice())
    {
        s_Pictures.clear();
        return;
    }
    std::vector<Picture> pictures;
    pictures.swap(s_Pictures);
    GfxDevice& device = GetGfxDevice();
    const Matrix4x4f world = device.GetWorldMatrix(), view = device.GetViewMatrix(), projection = device.GetProjectionMatrix();
    int viewport[4];
    device.GetViewport(viewport);
    const int clipIndex = ClipMatrixIndex();
    BuiltinParamValues& params = device.GetBuiltinParamValues();
    const Matrix4x4f clipMatrix = clipIndex >= 0 ? params.GetMatrixParam(clipIndex) : Matrix4x4f::identity;
    for (const Picture& picture : pictures)
    {
        if (picture.covered)
            continue;
        Texture* texture = picture.texture.Resolve();
        Vorna::Material* material = picture.material.Resolve();
        if (texture == nullptr || material == nullptr)
            continue;
        device.SetViewMatrix(picture.view);
        device.SetWorldMatrix(picture.world);
        device.SetProjectionMatrix(picture.projection);
        device.SetViewport(picture.viewport[0], picture.viewport[1], picture.viewport[2], picture.viewport[3]);
        if (clipIndex >= 0)
            params.SetMatrixParam(clipIndex, picture.clipMatrix);
        Vorna::Material* plainMaterial = picture.plain.Empty() ? nullptr : picture.plainMaterial.Resolve();
        if ((picture.hole.Empty() && plainMaterial == nullptr) || device.IsScissorEnabled())
            DrawGUITexture(picture.rect, texture, picture.source, picture.left, picture.right, picture.top, picture.bottom, picture.color, material,
                           picture.clearCentreLeftOut);
        else
            DrawInParts(picture, texture, material, plainMaterial);
    }
    device.SetViewMatrix(view);
    device.SetWorldMatrix(world);
    device.SetProjectionMatrix(projection);
    device.SetViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (clipIndex >= 0)
        params.SetMatrixParam(clipIndex, clipMatrix);
    // Keep the storage for the next repaint.
    pictures.clear();
    if (s_Pictures.empty())
        s_Pictures.swap(pictures);
}
} // namespace GUIPictureQueue
