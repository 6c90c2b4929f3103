#pragma once

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Camera/Renderers/CullResults.h"
#include "Runtime/Camera/Renderers/IntermediateRenderer.h"

// Culls the scene for one camera into its visible list and sends "OnWillRenderObject". The list
// of the last cull must outlive the culler: destruction flushes it.
class Culler
{
public:
    Culler();
    ~Culler();
    Culler(const Culler&) = delete;
    Culler& operator=(const Culler&) = delete;

    void Cull(SceneCullingParameters& parameters, const IntermediateRenderers* cameraRenderers, VisibleNodes& visible);
    // Empties the visible list of the last cull.
    void Flush();
    bool IsBusy() const { return m_Busy; }

    // Flushes every culler, then resets the scene's visibility.
    static void FlushAll();
    // Raised for the duration of every cull and render of a camera.
    static int& CullingInProgress();

private:
    static bool CullCallback(void* userData, const SceneNode& node, const AABB& bounds);

    VisibleNodes* m_Results;
    dynamic_array<BaseRenderer*> m_WillRender;
    bool m_Busy;
};
