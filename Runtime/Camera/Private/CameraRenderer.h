#pragma once

#include <string>

#include "Runtime/Utilities/BaseTypes.h"
#include "Runtime/Math/Matrix4x4.h"

class Camera;
class Shader;

// Draws what a camera culled: its device set-up, the render loop, the layers drawn after it, and
// the device state kept around a render on demand.
class CameraRenderer
{
public:
    explicit CameraRenderer(Camera& camera) : m_Camera(camera), m_SavedState() {}

    void Render(int renderFlags, Shader* replacementShader, const std::string& replacementTag);
    void RenderOnDemand(int renderFlags, Shader* replacementShader, const std::string& replacementTag);
    void SetupRender(int renderFlags);
    bool DoRender(bool suppressMessages, Shader* replacementShader, const std::string& replacementTag);
    void SetCameraShaderProperties();
    int GetRenderingPath() const;
    bool UsesIntermediateImageFilterTexture() const;
    bool RendersStraightToFrameBuffer() const;
    void RenderFlaresAndScripts();
    void RenderGUILayer();
    static void SetupCurrent(Camera* camera);
    void SaveRenderState();
    void RestoreRenderState();

private:
    Camera& m_Camera;

    struct SavedRenderState
    {
        int viewport[4];
        SInt32 activeTexture;
        SInt32 currentCamera;
        Matrix4x4f matrices[3];
    };
    SavedRenderState m_SavedState;
};
