/*
 * Runs a camera's full-screen effects as a chain of draws from texture to texture, and offers the
 * blit helpers such effects draw with. Prepare takes two textures from the temporary pool, then
 * RunStage is called for the opaque and the final stage, and DoRender hands each filter's output
 * to the next one as its source. The ends of the running stage are kept in file-wide variables
 * that SetImageFilterRenderTarget reads, so a stage started from inside a filter would overwrite
 * them. The final stage gives the textures back, so Prepare has to come again before the next
 * frame's stages.
 */
#include "Runtime/Camera/ImageFilters.h"

#include <algorithm>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/Camera/ViewportUtil.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Math/ColorSpace.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Misc/BuiltinResourceManager.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{

// True only while a filter's function runs; outside it SetImageFilterRenderTarget never borrows
// another texture's depth.
bool s_InsideImageFilter = false;
// The source and destination of the whole stage, not of the single filter that is running; both
// are null between stages.
RenderTexture* s_ChainSource = NULL;
RenderTexture* s_ChainDestination = NULL;
bool s_NoFiltersErrorLogged = false;
bool s_MissingBlitCopyLogged = false;
bool s_BlitCopyMissingFromResources = false;
PPtr<Vorna::Material> s_BlitCopyMaterial;

// Initialised on the first call, recognised by index -1, and reused afterwards.
FastPropertyName MainTexName()
{
    static FastPropertyName name;
    if (name.index == -1)
        name.Init("_MainTex");
    return name;
}

// Asked by Prepare and again by DoRender: without support no textures are taken and a stage ends
// without running a filter. The textures follow the camera's pixel size, which need not be a power
// of two.
bool CanUseImageFilters()
{
    return RenderTexture::IsEnabled() && gGraphicsCaps.npotLevel > 0;
}

// Gives -1 for a null component or one without a game object, so such filters sort ahead of
// positions from 0 up.
int ComponentPosition(Vorna::Component* component)
{
    Vorna::GameObject* gameObject = component != NULL ? component->GetGameObject() : NULL;
    return gameObject != NULL ? gameObject->GetComponentIndex(component) : -1;
}

// Inserts behind the last filter whose position is not greater, so equal positions keep the order
// of adding. With positions 0, 2, 2, 5 a new 2 goes in at index 3; an empty list takes it at the
// front.
void InsertOrdered(std::vector<ImageFilter>& filters, const ImageFilter& filter)
{
    const int position = ComponentPosition(filter.component);
    std::vector<ImageFilter>::iterator at = filters.begin();
    for (std::vector<ImageFilter>::iterator it = filters.begin(); it != filters.end(); ++it)
    {
        if (ComponentPosition(it->component) <= position)
            at = it + 1;
    }
    filters.insert(at, filter);
}

// Compares the same pair as Remove does, component and function; the two flags play no part.
bool IsListed(const std::vector<ImageFilter>& filters, const ImageFilter& filter)
{
    for (const ImageFilter& f : filters)
    {
        if (f.component == filter.component && f.renderFunction == filter.renderFunction)
            return true;
    }
    return false;
}

void ReleaseTemporary(RenderTexture* texture)
{
    if (texture == NULL)
        return;
    if (RenderBufferManager* manager = GetRenderBufferManagerPtr())
        manager->ReleaseTempBuffer(texture);
}

// A full-screen orthographic projection over [0, 1] with the view and world reset.
void LoadBlitMatrices(DeviceMatrices& saved)
{
    // The matrices are saved before they are replaced; the caller has to pass them to
    // LoadDeviceMatrices after drawing.
    SaveDeviceMatrices(saved);
    LoadFullScreenOrthoMatrix(-1.0f, 100.0f, false);
    GetGfxDevice().SetWorldMatrix(Matrix4x4f::identity);
}

// With a null source, or a material that has no such property, the material keeps the texture it
// had.
void SetSourceTexture(Vorna::Material& material, Texture* source)
{
    if (source != NULL && material.HasProperty(MainTexName()))
        material.SetTexture(MainTexName(), source);
}
} // namespace

ImageFilters::ImageFilters() : m_FirstTexture(NULL), m_SecondTexture(NULL), m_CurrentTarget(NULL)
{
}

ImageFilters::~ImageFilters()
{
    ReleaseTemporaries();
}

void ImageFilters::ReleaseTemporaries()
{
    ReleaseTemporary(m_FirstTexture);
    ReleaseTemporary(m_SecondTexture);
    // Compared before the members are reset below; otherwise GetCurrentTarget would go on
    // returning a texture already given back to the pool.
    if (m_CurrentTarget == m_FirstTexture || m_CurrentTarget == m_SecondTexture)
        m_CurrentTarget = NULL;
    m_FirstTexture = NULL;
    m_SecondTexture = NULL;
}

void ImageFilters::Add(const ImageFilter& filter)
{
    InsertOrdered(filter.afterOpaque ? m_OpaqueFilters : m_FinalFilters, filter);
}

// Searches both lists, because the caller does not say which stage the filter was added to, and
// takes out every entry of the pair.
void ImageFilters::Remove(Vorna::Component* component, ImageFilterFunction renderFunction)
{
    const auto matches = [&](const ImageFilter& f) { return f.component == component && f.renderFunction == renderFunction; };
    m_OpaqueFilters.erase(std::remove_if(m_OpaqueFilters.begin(), m_OpaqueFilters.end(), matches), m_OpaqueFilters.end());
    m_FinalFilters.erase(std::remove_if(m_FinalFilters.begin(), m_FinalFilters.end(), matches), m_FinalFilters.end());
}

void ImageFilters::Prepare(bool usesIntermediate, bool hdr)
{
    if (m_OpaqueFilters.empty() && m_FinalFilters.empty() && !usesIntermediate)
        return;
    if (!CanUseImageFilters())
    {
        // Logged once per run, since Prepare would otherwise repeat the message on every call.
        if (!s_NoFiltersErrorLogged)
            LogStringMode("can't use image filters (npot-RT are not supported or RT are disabled completely)", kError);
        s_NoFiltersErrorLogged = true;
        return;
    }
    ReleaseTemporaries();
    // One converting filter in the opaque chain is enough to make its result LDR, so the second
    // texture, which receives that result, is then made without HDR.
    bool opaqueToLDR = false;
    for (const ImageFilter& f : m_OpaqueFilters)
        opaqueToLDR = opaqueToLDR || f.transformsToLDR;
    const bool linear = GetActiveColorSpace() == kLinearColorSpace;
    // Only the first texture has a depth buffer. While an opaque filter draws into the second,
    // SetImageFilterRenderTarget binds this depth beside it.
    m_FirstTexture = GetImageFilterTexture(true, hdr, linear);
    m_SecondTexture = GetImageFilterTexture(false, hdr && !opaqueToLDR, linear);
}

// Tells where the picture lies after the opaque stage, and must stay in step with the choice of
// finalDestination in DoRender. With opaque and final filters and nothing grabbed it is the second
// texture; with opaque filters alone and no intermediate texture the result went to the target,
// and the first is returned.
RenderTexture* ImageFilters::GetCurrentColorTexture(bool usesIntermediate, bool grabbed) const
{
    if (m_OpaqueFilters.empty() || (m_FinalFilters.empty() && !usesIntermediate) || (grabbed && !usesIntermediate))
        return m_FirstTexture;
    return m_SecondTexture;
}

bool ImageFilters::RunStage(Camera& camera, RenderTexture* target, bool opaqueStage)
{
    const bool usesIntermediate = camera.UsesIntermediateImageFilterTexture();
    const bool anyFilter = !m_OpaqueFilters.empty() || !m_FinalFilters.empty();
    // The camera drew into the window itself, so its pixels must be copied into a texture before a
    // filter can read them.
    const bool grabbed = anyFilter && !usesIntermediate && !camera.HasTargetTexture() && camera.RendersStraightToFrameBuffer();
    if (grabbed)
    {
        // A grab implies no intermediate texture, so both branches give the first texture; the
        // final stage grabs anew and thereby picks up what the opaque stage wrote.
        RenderTexture* fill = opaqueStage ? m_FirstTexture : GetCurrentColorTexture(usesIntermediate, true);
        if (fill != NULL)
        {
            const RectInt rect = RoundRectToPixels(camera.GetScreenViewportRect());
            fill->GrabPixels(rect.x, rect.y, rect.width, rect.height);
            // Grabbed pixels get the opposite sign from textures the chain renders into, and Blit
            // decides by the sign of the texel height whether to flip.
            fill->SetTexelSizeYSign(false);
        }
    }
    if (!DoRender(camera, target, usesIntermediate, opaqueStage, grabbed, camera.GetHDR() && camera.IsUsingHDR()))
        return false;
    // What the camera draws next must land on top of the opaque result, so it is pointed at the
    // texture holding it. A grabbing camera keeps its target.
    if (opaqueStage && !grabbed)
        camera.SetCurrentTargetTexture(GetCurrentColorTexture(usesIntermediate, false));
    return true;
}

// Source and spare swap roles after each filter, so a chain needs at most one extra texture at a
// time. For filters A, B, C on source S: A draws S into a temporary T, B draws T back into S, C
// draws S into the final destination, and T returns to the pool.
bool ImageFilters::DoRender(Camera& camera, RenderTexture* target, bool usesIntermediate, bool opaqueStage, bool grabbed, bool ldrPending)
{
    if (!CanUseImageFilters())
        return true;
    const bool linear = GetActiveColorSpace() == kLinearColorSpace;
    const bool cameraConvertsToLDR = ldrPending;
    // Stands as the current target unless a filter runs or the copy below is made.
    m_CurrentTarget = RenderTexture::GetActive();

    RenderTexture* source;
    RenderTexture* finalDestination;
    // A copy, because a running filter may add or remove filters and so invalidate a loop over the
    // member. One added meanwhile first runs the next time the stage does.
    std::vector<ImageFilter> filters;
    if (opaqueStage)
    {
        source = m_FirstTexture;
        filters = m_OpaqueFilters;
        // The result stays in the second texture while final filters or the intermediate copy
        // still have to read it. After a grab it goes to the target, from which the final stage
        // grabs again.
        finalDestination = (!m_FinalFilters.empty() && !grabbed) || usesIntermediate ? m_SecondTexture : target;
    }
    else
    {
        source = GetCurrentColorTexture(usesIntermediate, grabbed);
        filters = m_FinalFilters;
        finalDestination = target;
    }
    s_ChainSource = source;
    s_ChainDestination = finalDestination;

    // Taken before any filter runs: afterwards the camera reference may be dead, and only the ID
    // can still be looked up.
    const SInt32 cameraID = camera.GetInstanceID();
    RenderTexture* spare = NULL;
    bool ran = false;
    for (size_t i = 0; i < filters.size(); ++i)
    {
        const ImageFilter& filter = filters[i];
        // A filter may have removed another one, or itself, in the meantime.
        if (!IsListed(opaqueStage ? m_OpaqueFilters : m_FinalFilters, filter))
            continue;
        RenderTexture* destination;
        if (i + 1 == filters.size())
            destination = finalDestination;
        else
        {
            // This filter's output no longer needs HDR, so an HDR spare is exchanged for an LDR
            // one. If the spare was one of the two members, the member takes over the new texture
            // and ReleaseTemporaries returns it later.
            if (filter.transformsToLDR && ldrPending)
            {
                RenderTexture* ldr = GetImageFilterTexture(false, false, linear);
                if (spare == m_FirstTexture && spare != NULL)
                    m_FirstTexture = ldr;
                else if (spare == m_SecondTexture && spare != NULL)
                    m_SecondTexture = ldr;
                ReleaseTemporary(spare);
                spare = ldr;
                ldrPending = false;
            }
            if (spare == NULL)
                spare = GetImageFilterTexture(false, ldrPending, linear);
            destination = spare;
        }

        // Copied to the stack, since this object can be destroyed during the call and the clean-up
        // then has only these copies to compare with.
        const RenderTexture* first = m_FirstTexture;
        const RenderTexture* second = m_SecondTexture;
        s_InsideImageFilter = true;
        filter.renderFunction(filter.component, source, destination);
        s_InsideImageFilter = false;
        ran = true;
        if (Object::InstanceIDToObjectThreadSafe(cameraID) == NULL)
        {
            // The camera and its filters are gone, its two textures given back with them.
            for (RenderTexture* texture : { source, spare, destination })
            {
                if (texture != first && texture != second && texture != finalDestination && texture != target)
                    ReleaseTemporary(texture);
            }
            s_ChainSource = s_ChainDestination = NULL;
            return false;
        }

        // After the conversion the source is not kept as a spare but goes back at once, its member
        // cleared so that it is not returned twice. The spare becomes null, and a following filter
        // that needs one takes a fresh LDR texture.
        if (filter.transformsToLDR && cameraConvertsToLDR && !ldrPending && source != NULL && source != destination)
        {
            if (source == m_FirstTexture)
                m_FirstTexture = NULL;
            else if (source == m_SecondTexture)
                m_SecondTexture = NULL;
            ReleaseTemporary(source);
            source = NULL;
        }
        // A grabbed source loses its special sign here, because as a spare it will be rendered
        // into.
        if (source != NULL)
            source->SetTexelSizeYSign(true);
        // The last filter leaves the spare unused: it goes back instead of being forgotten.
        if (spare != NULL && spare != destination && spare != source && spare != m_FirstTexture && spare != m_SecondTexture &&
            spare != finalDestination && spare != target)
            ReleaseTemporary(spare);
        RenderTexture* previous = source;
        source = destination;
        spare = previous != destination ? previous : NULL;
    }

    bool copied = false;
    // No final filter has carried the picture from the intermediate texture to the target, so a
    // plain copy does it.
    if (!opaqueStage && usesIntermediate && m_FinalFilters.empty())
    {
        BlitCopy(source, target);
        copied = true;
    }
    if (ran || copied)
        m_CurrentTarget = finalDestination;

    // The final destination is the camera's target or one of the two textures, never returned here.
    for (RenderTexture* texture : { spare, source })
    {
        if (texture != NULL && texture != m_FirstTexture && texture != m_SecondTexture && texture != finalDestination && texture != target)
            ReleaseTemporary(texture);
    }
    // After the opaque stage the textures stay, because the final stage still reads from them.
    if (!opaqueStage)
        ReleaseTemporaries();
    s_ChainSource = s_ChainDestination = NULL;
    // SetImageFilterRenderTarget may have switched sRGB writing on for a filter's target; left on,
    // it would alter later drawing.
    GetGfxDevice().SetSRGBWrite(false);
    return true;
}

// Returns null without a buffer manager or when the pool has none to give. Only an LDR texture in
// linear colour space is asked for as sRGB.
RenderTexture* GetImageFilterTexture(bool withDepth, bool hdr, bool linear)
{
    RenderBufferManager* manager = GetRenderBufferManagerPtr();
    if (manager == NULL)
        return NULL;
    GfxDevice& device = GetGfxDevice();
    RenderTexture* texture = manager->GetTempBuffer(-1, -1, withDepth ? kDepthFormat24 : kDepthFormatNone,
                                                    hdr ? device.GetDefaultHDRRTFormat() : device.GetDefaultRTFormat(), false, false,
                                                    !linear || hdr ? RenderBufferManager::kColorSpaceNeverSRGB : RenderBufferManager::kColorSpaceSRGB);
    if (texture != NULL)
        texture->SetTexelSizeYSign(true);
    return texture;
}

// When a running filter binds the stage's final destination, the stage source's depth is bound
// with it, so the filter can still test against the scene. This needs both to be of equal size;
// other targets are bound with their own buffers.
void SetImageFilterRenderTarget(RenderTexture* texture, unsigned flags)
{
    if (s_InsideImageFilter && texture != NULL && texture == s_ChainDestination && s_ChainSource != NULL &&
        texture->GetWidth() == s_ChainSource->GetWidth() && texture->GetHeight() == s_ChainSource->GetHeight())
    {
        // Both textures must be created before their surface handles are taken.
        if (!texture->IsCreated())
            texture->Create();
        if (!s_ChainSource->IsCreated())
            s_ChainSource->Create();
        RenderTexture::SetActiveBuffers(1, &texture->GetColorSurfaceHandle(), s_ChainSource->GetDepthSurfaceHandle(), texture,
                                        texture->GetWidth(), texture->GetHeight(), 0, flags);
    }
    else
        RenderTexture::SetActive(texture, 0, flags);
    RenderTexture::SetSRGBWriteForTarget(texture);
}

// Corners lie in [0, 1], so the matrices from LoadBlitMatrices or their like must be loaded. With
// flip and vMax 1, the bottom edge reads v = 1 and the top edge v = 0.
void DrawFullScreenQuad(bool flip, float uMax, float vMax)
{
    GfxDevice& device = GetGfxDevice();
    const float vb = flip ? vMax : 0.0f;
    const float vt = flip ? 0.0f : vMax;
    device.ImmediateBegin(kPrimitiveQuads);
    device.ImmediateColor(1.0f, 1.0f, 1.0f, 1.0f);
    device.ImmediateTexCoordAll(0.0f, vb, 0.0f);
    device.ImmediateVertex(0.0f, 0.0f, 0.1f);
    device.ImmediateTexCoordAll(0.0f, vt, 0.0f);
    device.ImmediateVertex(0.0f, 1.0f, 0.1f);
    device.ImmediateTexCoordAll(uMax, vt, 0.0f);
    device.ImmediateVertex(1.0f, 1.0f, 0.1f);
    device.ImmediateTexCoordAll(uMax, vb, 0.0f);
    device.ImmediateVertex(1.0f, 0.0f, 0.1f);
    device.ImmediateEnd();
}

void Blit(Texture* source, RenderTexture* destination, Vorna::Material* material, int pass, bool setRenderTarget)
{
    // Without this the quad goes to whatever target is bound. The target is switched even when the
    // material is null and nothing is drawn.
    if (setRenderTarget)
        SetImageFilterRenderTarget(destination, 0);
    if (material == NULL)
        return;
    SetSourceTexture(*material, source);
    const bool flip = source != NULL && source->GetTexelSizeY() < 0.0f;
    DeviceMatrices saved;
    LoadBlitMatrices(saved);
    const int passCount = material->GetPassCount();
    if (pass == -1)
    {
        for (int i = 0; i < passCount; ++i)
        {
            material->SetPass(i);
            DrawFullScreenQuad(flip, 1.0f, 1.0f);
        }
    }
    else if (pass < 0 || pass >= passCount)
        LogStringMode("Invalid pass number for Graphics.Blit", kError);
    else
    {
        material->SetPass(pass);
        DrawFullScreenQuad(flip, 1.0f, 1.0f);
    }
    // Reached after an invalid pass number too, as the matrices were already replaced by then.
    LoadDeviceMatrices(saved);
}

Vorna::Material* GetBlitCopyMaterial()
{
    // If the stored pointer no longer resolves, the material is built again below.
    if (Vorna::Material* material = s_BlitCopyMaterial.Resolve())
        return material;
    // The built-in resources do not change during a run: a missing shader is asked for once.
    const bool ready = GetBuiltinResourceManager().IsReady();
    if (ready && s_BlitCopyMissingFromResources)
        return NULL;
    Shader* shader = ready ? dynamic_cast<Shader*>(GetBuiltinResource(ClassID(Shader), "Internal-BlitCopy.shader")) : NULL;
    if (shader == NULL)
    {
        // Remembered only when the resources were ready; a failure before that is tried again on a
        // later call.
        s_BlitCopyMissingFromResources = ready;
        if (!s_MissingBlitCopyLogged)
            LogStringMode("The built-in shader \"Internal-BlitCopy.shader\" is missing: blits without a material copy nothing", kError);
        s_MissingBlitCopyLogged = true;
        return NULL;
    }
    Vorna::Material* material = Vorna::Material::CreateMaterial(*shader, 13);
    s_BlitCopyMaterial = material;
    return material;
}

void BlitCopy(Texture* source, RenderTexture* destination)
{
    Vorna::Material* material = GetBlitCopyMaterial();
    if (material == NULL)
        return;
    Blit(source, destination, material, -1, true);
}

// Draws one quad per pass whose corners carry tapCount texture coordinates, each shifted by its
// own offset in texels, so a shader can sample several neighbours at once.
void BlitMultiTap(Texture* source, RenderTexture* destination, Vorna::Material* material, int tapCount, const Vector2f* offsets)
{
    // Checked before the target is switched, so a refused call changes nothing; offsets[0] is read
    // below without a further test.
    if (offsets == NULL || tapCount < 1)
    {
        LogStringMode("Graphics.BlitMultiTap needs at least one offset", kError);
        return;
    }
    SetImageFilterRenderTarget(destination, 0);
    if (material == NULL)
        return;
    SetSourceTexture(*material, source);
    const bool flip = source != NULL && source->GetTexelSizeY() < 0.0f;
    // A missing source or a size of 0 gives 1, which keeps the divisions below defined.
    const float width = source != NULL && source->GetGLWidth() > 0 ? (float)source->GetGLWidth() : 1.0f;
    const float height = source != NULL && source->GetGLHeight() > 0 ? (float)source->GetGLHeight() : 1.0f;
    DeviceMatrices saved;
    LoadBlitMatrices(saved);
    static FastPropertyName blurOffsets;
    if (blurOffsets.index == -1)
        blurOffsets.Init("_BlurOffsets");
    GfxDevice& device = GetGfxDevice();
    const float ySign = flip ? -1.0f : 1.0f;
    const float corners[4][2] = { { 0, 0 }, { 0, 1 }, { 1, 1 }, { 1, 0 } };
    const int passCount = material->GetPassCount();
    for (int pass = 0; pass < passCount; ++pass)
    {
        // Only the first offset is handed over this way, with 1 in the last component when
        // flipped. It is set before SetPass so that the pass is applied with it.
        material->SetColor(blurOffsets, ColorRGBAf(offsets[0].x, offsets[0].y, 0.0f, flip ? 1.0f : 0.0f));
        material->SetPass(pass);
        device.ImmediateBegin(kPrimitiveQuads);
        device.ImmediateColor(1.0f, 1.0f, 1.0f, 1.0f);
        for (const float* corner : corners)
        {
            const float u = corner[0];
            const float v = flip ? 1.0f - corner[1] : corner[1];
            // An x offset of 1 on a width of 256 moves u by 1/256. When flipped, v runs the other
            // way and the y offset is negated: 2 on a height of 128 gives -2/128.
            for (int t = 0; t < tapCount; ++t)
                device.ImmediateTexCoord(t, u + offsets[t].x / width, v + ySign * offsets[t].y / height, 0.0f);
            device.ImmediateVertex(corner[0], corner[1], 0.1f);
        }
        device.ImmediateEnd();
    }
    LoadDeviceMatrices(saved);
}
