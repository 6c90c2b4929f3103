#pragma once

#include <map>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Utilities/LinkedList.h"

class Camera;
class MonoBehaviour;
class Renderable;

// Every registered camera in two depth-sorted lists, rendered once per frame: the off-screen
// ones (with a target texture), then the on-screen ones. Changes asked for while cameras render
// are applied after the pass.
class RenderManager : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(RenderManager, GlobalGameManager)
    DECLARE_OBJECT_SERIALIZE(RenderManager)

public:
    typedef std::vector<SInt32> CameraList;
    typedef std::multimap<int, Renderable*> Renderables;

    RenderManager(MemLabelId label, ObjectCreationMode mode);
    ~RenderManager() override;

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    void RenderCameras();
    void RenderOffscreenCameras();
    void AddRemovePendingCameras();

    // Without a second rectangle the window rectangle is used for both.
    void SetWindowRect(const Rectf& rect);
    void SetWindowRect(const Rectf& rect, const Rectf& secondRect);
    Rectf GetWindowRect() const { return Rectf(0.0f, 0.0f, m_WindowRect.width, m_WindowRect.height); }
    const Rectf& GetSecondRect() const { return m_SecondRect; }

    Camera* GetCurrentCamera() const { return m_CurrentCamera; }
    void SetCurrentCamera(Camera* camera) { m_CurrentCamera = camera; }
    const int* GetCurrentViewPort() const { return m_CurrentViewPort; }
    int* GetCurrentViewPortWriteable() { return m_CurrentViewPort; }
    bool IsInsideRendering() const { return m_InsideRendering != 0; }

    const CameraList& GetOnscreenCameras() const { return m_Cameras; }
    const CameraList& GetOffscreenCameras() const { return m_OffScreenCameras; }
    // On-screen cameras, then off-screen ones, the ones that resolve.
    void GetAllCameras(std::vector<Camera*>& outCameras) const;

    void AddRenderable(Renderable* renderable, int queue);
    void RemoveRenderable(Renderable* renderable);
    const Renderables& GetRenderables() const { return m_Renderables; }

    List<ListNode<MonoBehaviour> >& GetOnRenderObjectList() { return m_OnRenderObjectScripts; }
    void InvokeOnRenderObject();

private:
    void RenderCameraList(CameraList& cameras, bool sceneSteps);
    // The standing held frame in place of the on-screen cameras: the camera's GUI layer draws it.
    void DrawHeldFrame(Camera& camera);

    Camera* m_CurrentCamera;
    CameraList m_Cameras;
    CameraList m_OffScreenCameras;
    CameraList m_CamerasToAdd;
    CameraList m_CamerasToRemove;
    UInt8 m_InsideRendering;
    Rectf m_WindowRect;
    Rectf m_SecondRect;
    int m_CurrentViewPort[4];
    Renderables m_Renderables;
    List<ListNode<MonoBehaviour> > m_OnRenderObjectScripts;
};

RenderManager& GetRenderManager();
RenderManager* GetRenderManagerPtr();

int RegisterClass_RenderManager();
