/*
 * Declares the clearing and skybox step of a camera; the instance methods work on the camera given
 * at construction, while the static ones take what they need as arguments.
 */
#pragma once

#include "Runtime/Utilities/BaseTypes.h"

class Camera;
struct ColorRGBAf;
struct Rectf;
namespace Vorna { class Material; }

// What a camera clears before it renders, and its skybox.
class CameraClear
{
public:
    explicit CameraClear(const Camera& camera) : m_Camera(camera) {}

    Vorna::Material* GetSkyboxMaterial() const;
    static void ClearWithSkybox(UInt32 clearFlags, const Rectf& rect, const ColorRGBAf& color, bool hasSkybox, float depth, int stencil);
    void RenderSkybox() const;
    void DoClear() const;
    static void ClearWithSkyboxForScript(bool clearDepth, Camera* camera);

private:
    // Held by reference, so this object must not outlive the camera.
    const Camera& m_Camera;
};
