// A camera's six views into a cube render texture or a cubemap.

#include "Runtime/Camera/Private/CameraCubeFaces.h"

#include "Runtime/Camera/Camera.h"

#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/CubemapTexture.h"
#include "Runtime/Graphics/RenderTexture/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{

// Rows of the view rotation of each cube face.
const float kCubeFaceBases[6][3][3] = {
    { { 0, 0, -1 }, { 0, -1, 0 }, { -1, 0, 0 } },
    { { 0, 0, 1 }, { 0, -1, 0 }, { 1, 0, 0 } },
    { { 1, 0, 0 }, { 0, 0, 1 }, { 0, -1, 0 } },
    { { 1, 0, 0 }, { 0, 0, -1 }, { 0, 1, 0 } },
    { { 1, 0, 0 }, { 0, -1, 0 }, { 0, 0, -1 } },
    { { -1, 0, 0 }, { 0, -1, 0 }, { 0, 0, 1 } },
};

} // namespace

// Renders straight into a cube render texture. Passing 0 as the cubemap ID tells RenderFaces to
// skip the read-back. A null or non-cube target is logged, while missing device support returns
// false silently.
bool CameraCubeFaces::RenderToCubemap(RenderTexture* cube, int faceMask)
{
    if (cube == NULL || !cube->IsCubemap())
    {
        LogMessageString("Render texture must be a cubemap", 0, __FILE__, __LINE__, kError, m_Camera.GetInstanceID());
        return false;
    }
    if (!RenderTexture::IsEnabled() || !gGraphicsCaps.hasRenderToCubemap)
        return false;
    return RenderFaces(cube, faceMask, 0);
}

// A Cubemap asset is not a render target here, so each face is drawn into one flat temporary and
// read back. The result is false on rejected input, on a failed temporary, or when the camera was
// destroyed during rendering.
bool CameraCubeFaces::RenderToCubemap(Cubemap* cubemap, int faceMask)
{
    if (cubemap == NULL)
    {
        LogMessageString("Cubemap is null", 0, __FILE__, __LINE__, kError, m_Camera.GetInstanceID());
        return false;
    }
    const int format = cubemap->GetTextureFormat();
    if (format != kTexFormatARGB32 && format != kTexFormatRGB24)
    {
        LogMessageString("Unsupported cubemap format - needs to be ARGB32 or RGB24", 0, __FILE__, __LINE__, kError, m_Camera.GetInstanceID());
        return false;
    }
    if (!RenderTexture::IsEnabled())
        return false;
    Renderer::ProcessChangedTransforms();
    RenderBufferManager* pool = GetRenderBufferManagerPtr();
    const int size = cubemap->GetDataWidth();
    RenderTexture* temporary =
        pool != NULL ? pool->GetTempBuffer(size, size, kDepthFormat24, kRTFormatARGB32, false, true, RenderBufferManager::kColorSpaceFollowActive)
                     : NULL;
    // Covers both a missing pool and a pool that could not supply a buffer.
    if (temporary == NULL)
    {
        LogMessageString("Error while rendering to cubemap - failed to get temporary render texture", 0, __FILE__, __LINE__, kError,
                         m_Camera.GetInstanceID());
        return false;
    }
    // Instance IDs are taken before rendering because the raw pointers may dangle afterwards; both
    // objects are looked up again before further use.
    const SInt32 cubemapID = cubemap->GetInstanceID();
    const SInt32 temporaryID = temporary->GetInstanceID();
    const bool alive = RenderFaces(temporary, faceMask, cubemapID);
    // Scripts run while the faces render and may destroy the textures.
    if (RenderTexture* still = CastByClassID<RenderTexture>(Object::InstanceIDToObjectThreadSafe(temporaryID)))
        pool->ReleaseTempBuffer(still);
    cubemap = CastByClassID<Cubemap>(Object::InstanceIDToObjectThreadSafe(cubemapID));
    // Runs once after the last face, and also when RenderFaces stopped partway, provided the
    // cubemap still exists.
    if (cubemap != NULL)
        cubemap->UpdateImageDataWithMips();
    return alive;
}

// Overrides the camera's target, projection and view, renders each face whose bit is set, then
// puts the settings back. It returns false just when the camera died, so callers must not touch
// the camera after that.
bool CameraCubeFaces::RenderFaces(RenderTexture* target, int faceMask, SInt32 cubemapID)
{
    Camera& camera = m_Camera;
    GfxDevice& device = GetGfxDevice();
    // Has to come before SetCurrentCamera, because the saved state records which camera was
    // current.
    camera.SaveRenderState();
    RenderManager* manager = GetRenderManagerPtr();
    if (manager)
        manager->SetCurrentCamera(&camera);
    const SInt32 oldTarget = camera.m_TargetTexture.instanceID;
    const SInt32 targetID = target->GetInstanceID();
    camera.m_TargetTexture.instanceID = targetID;
    const float fov = camera.m_FieldOfView;
    const float aspect = camera.m_Aspect;
    const UInt8 implicitAspect = camera.m_ImplicitAspect;
    const int path = camera.m_RenderingPath;
    const SInt32 self = camera.GetInstanceID();
    // A square 90 degree view has a half-angle of 45 degrees, whose tangent is 1, so each frustum
    // covers exactly one cube side and neighbours meet without gaps.
    camera.m_Aspect = 1.0f;
    camera.m_ImplicitAspect = 0;
    camera.m_FieldOfView = 90.0f;
    camera.MarkProjectionDirty();

    const Vector3f position = camera.GetPosition();
    Matrix4x4f translation;
    translation.SetTranslate(-position);
    for (int face = 0; face < 6; ++face)
    {
        // Bit n selects face n: a mask of 5 renders faces 0 and 2, and 63 renders all six.
        if (!(faceMask & (1 << face)))
            continue;
        // Looked up anew for each face, since scripts run by the previous face may have destroyed
        // the target.
        target = CastByClassID<RenderTexture>(Object::InstanceIDToObjectThreadSafe(targetID));
        if (target == NULL)
            break;
        camera.m_CubemapFace = face;
        RenderTexture::SetActive(target, target->IsCubemap() ? face : -1);
        // The face bases have determinant +1, whereas the usual view matrix mirrors z and has -1.
        // Triangle winding therefore flips, which this mode accounts for.
        device.SetUserBackfaceMode(true);
        Matrix4x4f basis = Matrix4x4f::identity;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                basis.Get(row, column) = kCubeFaceBases[face][row][column];
        // The camera's own rotation is left out, so faces follow the world axes. With the camera
        // at (5, 0, 0), the point (7, 0, 0) becomes (2, 0, 0) after translation and (0, 0, -2)
        // under face 0: two units ahead, as view space looks down -z.
        camera.SetWorldToCameraMatrix(basis * translation);
        camera.Cull(true, camera.GetUseOcclusionCulling());
        camera.Render(Camera::kRenderFlagAlwaysRunAfterSteps, NULL, std::string());
        // A script may destroy the camera while it renders.
        if (Object::InstanceIDToObjectThreadSafe(self) == NULL)
        {
            device.SetUserBackfaceMode(false);
            return false;
        }
        if (cubemapID != 0)
        {
            Cubemap* cubemap = CastByClassID<Cubemap>(Object::InstanceIDToObjectThreadSafe(cubemapID));
            target = CastByClassID<RenderTexture>(Object::InstanceIDToObjectThreadSafe(targetID));
            if (cubemap == NULL || target == NULL)
                break;
            // Rendering can leave another target bound, so the temporary is bound again before its
            // pixels are read.
            RenderTexture::SetActive(target);
            cubemap->ReadPixels(face, 0, 0, target->GetWidth(), target->GetHeight(), 0, 0, false, false);
        }
    }
    camera.ResetWorldToCameraMatrix();
    camera.m_FieldOfView = fov;
    camera.m_Aspect = aspect;
    camera.m_ImplicitAspect = implicitAspect;
    camera.m_RenderingPath = path;
    camera.m_CubemapFace = -1;
    camera.MarkProjectionDirty();
    // The overrides are undone before RestoreRenderState, which calls SetupRender on the saved
    // camera. If that is this camera, it would otherwise pick up the cube target and projection.
    camera.m_TargetTexture.instanceID = oldTarget;
    camera.RestoreRenderState();
    device.SetUserBackfaceMode(false);
    return true;
}
