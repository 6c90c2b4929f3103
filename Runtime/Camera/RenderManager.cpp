/*
 * Keeps cameras as instance IDs in an on-screen and an off-screen list and renders each list in
 * depth order. While a list is being rendered, AddCamera and RemoveCamera put their requests in
 * pending lists, which AddRemovePendingCameras replays afterwards through the same two methods.
 * On-screen rendering also drives the scene's cull preparation and pending removals, and can show
 * a held frame instead of running the cameras. The class also keeps the window rectangles, the
 * current viewport, and the renderables and behaviours registered for drawing.
 */
#include "Runtime/Camera/RenderManager.h"

#include <algorithm>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/HeldFrame.h"
#include "Runtime/Camera/ViewportUtil.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Camera/Renderers/VornaScene.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace
{
// Erases every occurrence of the ID; an absent one leaves the list as it was.
void RemoveID(RenderManager::CameraList& list, SInt32 id)
{
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

// Looks the camera up anew from its ID, so a list entry whose camera is gone gives NULL instead of
// a stale pointer.
Camera* ResolveCamera(SInt32 id)
{
    return PPtr<Camera>(id).Resolve();
}
} // namespace

RenderManager::RenderManager(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_CurrentCamera(NULL), m_InsideRendering(0), m_WindowRect(0.0f, 0.0f, 128.0f, 128.0f),
      m_SecondRect(0.0f, 0.0f, 128.0f, 128.0f), m_CurrentViewPort{0, 0, 128, 128}
{
}

RenderManager::~RenderManager()
{
    m_OnRenderObjectScripts.clear();
}

// Adds no fields of its own: camera lists and rectangles are runtime state and are not serialized.
template<class TransferFunction>
void RenderManager::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
}

IMPLEMENT_CLASS(RenderManager)
IMPLEMENT_OBJECT_SERIALIZE(RenderManager)

void RenderManager::AddCamera(Camera* camera)
{
    const SInt32 id = camera ? camera->GetInstanceID() : 0;
    // The latest request wins: adding a camera cancels its pending removal, and RemoveCamera
    // cancels a pending addition.
    RemoveID(m_CamerasToRemove, id);
    if (m_InsideRendering)
    {
        m_CamerasToAdd.push_back(id);
        return;
    }
    RemoveID(m_CamerasToAdd, id);
    // Taking the ID out of both lists first prevents duplicates and lets a repeated call re-sort a
    // camera whose depth or target texture has changed.
    RemoveID(m_Cameras, id);
    RemoveID(m_OffScreenCameras, id);

    CameraList& target = camera && camera->HasTargetTexture() ? m_OffScreenCameras : m_Cameras;
    const float depth = camera ? camera->GetDepth() : 0.0f;
    CameraList::iterator position = target.end();
    // Finds the first camera that is strictly deeper, so equal depths keep the order they were
    // added in: adding depth 1 to 0, 1, 2 inserts it just before the 2. IDs that no longer resolve
    // are passed over.
    for (CameraList::iterator it = target.begin(); it != target.end(); ++it)
    {
        Camera* other = ResolveCamera(*it);
        if (other && other->GetDepth() > depth)
        {
            position = it;
            break;
        }
    }
    target.insert(position, id);
}

void RenderManager::RemoveCamera(Camera* camera)
{
    const SInt32 id = camera ? camera->GetInstanceID() : 0;
    RemoveID(m_CamerasToAdd, id);
    RemoveID(m_CamerasToRemove, id);
    if (m_InsideRendering)
    {
        m_CamerasToRemove.push_back(id);
    }
    else
    {
        RemoveID(m_Cameras, id);
        RemoveID(m_OffScreenCameras, id);
    }
    // The current camera must not stay on a removed one; the first on-screen camera takes over, or
    // NULL if there is none.
    if (camera == m_CurrentCamera)
        m_CurrentCamera = m_Cameras.empty() ? NULL : ResolveCamera(m_Cameras.front());
}

void RenderManager::RenderCameraList(CameraList& cameras, bool sceneSteps)
{
    m_InsideRendering = 1;
    // A held frame is made by the last on-screen camera's GUI layer and, standing, drawn by it
    // in place of every on-screen camera.
    size_t last = cameras.size();
    // Finds the last enabled camera. If there is none, last stays at the list's size, and that
    // value stands for "no camera" below.
    if (sceneSteps && HeldFrame::IsHeld())
    {
        for (size_t i = 0; i < cameras.size(); ++i)
        {
            Camera* camera = ResolveCamera(cameras[i]);
            if (camera && camera->GetEnabled())
                last = i;
        }
        HeldFrame::SetHeldCamera(last < cameras.size() ? ResolveCamera(cameras[last]) : NULL);
    }
    // Asked after SetHeldCamera, so the held frame already knows which camera it belongs to.
    const bool standing = sceneSteps && last < cameras.size() && HeldFrame::Stands();
    // Index walk: the list itself only changes after the pass.
    for (size_t i = 0; i < cameras.size(); ++i)
    {
        if (standing)
        {
            if (i == last)
                DrawHeldFrame(*ResolveCamera(cameras[i]));
            // The cameras are skipped while a frame stands, but the scene's pending removals are
            // still applied, once per pass.
            if (i == last && Vorna::GetScenePtr() != NULL)
                Vorna::GetScenePtr()->ApplyPendingRemovals();
            continue;
        }
        Vorna::Scene* scene = sceneSteps ? Vorna::GetScenePtr() : NULL;
        if (scene)
            scene->PrepareCameraCull();
        Camera* camera = ResolveCamera(cameras[i]);
        m_CurrentCamera = camera;
        if (camera && camera->GetEnabled())
        {
            camera->Cull(false, camera->GetUseOcclusionCulling());
            // Tested again because the camera may have been disabled during Cull.
            if (camera->GetEnabled())
                camera->Render(Camera::kRenderFlagSetRenderTarget, NULL, std::string());
        }
        // The scene pointer is fetched again after rendering and not reused from before it.
        if (sceneSteps && (scene = Vorna::GetScenePtr()) != NULL)
            scene->ApplyPendingRemovals();
    }
    if (sceneSteps)
        HeldFrame::SetHeldCamera(NULL);
    // The flag must drop before the pending lists are replayed; otherwise AddCamera and
    // RemoveCamera would just queue the same requests again.
    m_InsideRendering = 0;
    AddRemovePendingCameras();
}

void RenderManager::DrawHeldFrame(Camera& camera)
{
    m_CurrentCamera = &camera;
    RenderTexture::SetActive(NULL);
    camera.SetCurrentTargetTexture(NULL);
    GfxDevice& device = GetGfxDevice();
    const RectInt viewport = RoundRectToPixels(camera.GetScreenViewportRect());
    // The stored viewport keeps the unflipped rectangle; the flip is applied to a copy meant for
    // the device.
    m_CurrentViewPort[0] = viewport.x;
    m_CurrentViewPort[1] = viewport.y;
    m_CurrentViewPort[2] = viewport.width;
    m_CurrentViewPort[3] = viewport.height;
    int rect[4] = { viewport.x, viewport.y, viewport.width, viewport.height };
    FlipScreenRectIfNeeded(device, rect);
    device.SetViewport(rect[0], rect[1], rect[2], rect[3]);
    if (GetCameraLayerHooks().renderGUILayer != NULL)
        GetCameraLayerHooks().renderGUILayer(camera);
}

void RenderManager::RenderCameras()
{
    RenderCameraList(m_Cameras, true);
}

void RenderManager::RenderOffscreenCameras()
{
    // Off-screen cameras may overwrite the current viewport, so it is put back afterwards. The
    // current camera is not restored.
    int saved[4];
    std::copy(m_CurrentViewPort, m_CurrentViewPort + 4, saved);
    RenderCameraList(m_OffScreenCameras, false);
    std::copy(saved, saved + 4, m_CurrentViewPort);
}

void RenderManager::AddRemovePendingCameras()
{
    CameraList removals;
    // Swapped into a local list because RemoveCamera edits m_CamerasToRemove, which would break a
    // loop over it. The additions below are handled the same way.
    removals.swap(m_CamerasToRemove);
    for (SInt32 id : removals)
    {
        if (Camera* camera = ResolveCamera(id))
            RemoveCamera(camera);
        else
        {
            // A destroyed camera cannot go through RemoveCamera, so its ID is erased from the
            // lists directly.
            RemoveID(m_Cameras, id);
            RemoveID(m_OffScreenCameras, id);
        }
    }
    CameraList additions;
    additions.swap(m_CamerasToAdd);
    for (SInt32 id : additions)
    {
        // A camera destroyed while its addition was waiting is dropped.
        if (Camera* camera = ResolveCamera(id))
            AddCamera(camera);
    }
}

void RenderManager::SetWindowRect(const Rectf& rect)
{
    SetWindowRect(rect, rect);
}

void RenderManager::SetWindowRect(const Rectf& rect, const Rectf& secondRect)
{
    m_WindowRect = rect;
    m_SecondRect = secondRect;
    // On-screen cameras without an explicit aspect follow the new window shape; off-screen ones
    // are left alone.
    for (SInt32 id : m_Cameras)
    {
        Camera* camera = ResolveCamera(id);
        if (camera && camera->IsImplicitAspect())
            camera->ResetAspect();
    }
}

void RenderManager::GetAllCameras(std::vector<Camera*>& outCameras) const
{
    outCameras.clear();
    for (const CameraList* list : { &m_Cameras, &m_OffScreenCameras })
    {
        for (SInt32 id : *list)
        {
            if (Camera* camera = ResolveCamera(id))
                outCameras.push_back(camera);
        }
    }
}

void RenderManager::AddRenderable(Renderable* renderable, int queue)
{
    // The multimap iterates by ascending queue and allows one renderable in several queues.
    m_Renderables.insert(std::make_pair(queue, renderable));
}

void RenderManager::RemoveRenderable(Renderable* renderable)
{
    // Walks the whole map because entries are keyed by queue, and removes the renderable from
    // every queue it is in. Going on from erase's return value keeps the iterator valid.
    for (Renderables::iterator it = m_Renderables.begin(); it != m_Renderables.end();)
    {
        if (it->second == renderable)
            it = m_Renderables.erase(it);
        else
            ++it;
    }
}

void RenderManager::InvokeOnRenderObject()
{
    // A behaviour may leave or join the list from its own call: walk a copy of the IDs.
    std::vector<SInt32> ids;
    for (ListNode<MonoBehaviour>& node : m_OnRenderObjectScripts)
        ids.push_back(node.GetData()->GetInstanceID());
    for (SInt32 id : ids)
    {
        MonoBehaviour* behaviour = PPtr<MonoBehaviour>(id).Resolve();
        // An earlier call in this loop may have destroyed a behaviour or taken it off the list, so
        // each is checked again just before it is called.
        if (behaviour && behaviour->GetInstance() && behaviour->GetRenderObjectNode().is_attached())
            behaviour->RenderObject();
    }
}

RenderManager* GetRenderManagerPtr()
{
    return static_cast<RenderManager*>(GetManager(ManagerTable::kRenderManager));
}

// The manager must already exist; code that may run earlier should use the pointer version and
// test it.
RenderManager& GetRenderManager()
{
    return *GetRenderManagerPtr();
}
