#include "Tests/Runtime/Camera/RecordingRenderLoop.h"

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Camera/Camera.h"

namespace
{
std::vector<RecordedStage> s_Stages;
std::function<void(RenderLoop&)> s_During;

class RecordingLoop : public StageRenderLoop
{
public:
    explicit RecordingLoop(const char* name) : m_Name(name) {}
    void PerformRendering(RenderLoop& context, RenderObjectDataContainer& objects, bool opaque, bool) override
    {
        RecordedStage stage;
        stage.loop = m_Name;
        stage.camera = context.GetCamera().GetName();
        stage.opaque = opaque;
        stage.firstQueue = context.m_StageFirstQueue;
        stage.endQueue = context.m_StageEndQueue;
        stage.objects.assign(objects.begin(), objects.end());
        s_Stages.push_back(stage);
        RenderableQueueCursor cursor(context);
        for (const RenderObjectData& object : objects)
            cursor.RunUpTo(object.queueIndex);
        cursor.RunRemaining();
        if (s_During)
            s_During(context);
    }

private:
    std::string m_Name;
};

StageRenderLoop* CreateForward(RenderLoop&)
{
    return new RecordingLoop("forward");
}

StageRenderLoop* CreateVertexLit(RenderLoop&)
{
    return new RecordingLoop("vertex");
}
} // namespace

std::vector<RecordedStage>& RecordedStages()
{
    return s_Stages;
}

std::function<void(RenderLoop&)>& DuringStage()
{
    return s_During;
}

void InstallRecordingRenderLoops()
{
    s_Stages.clear();
    s_During = nullptr;
    RenderLoopHooks& hooks = GetRenderLoopHooks();
    hooks.createForwardLoop = &CreateForward;
    hooks.createVertexLitLoop = &CreateVertexLit;
}

void UninstallRecordingRenderLoops()
{
    s_During = nullptr;
    GetRenderLoopHooks() = RenderLoopHooks();
}
