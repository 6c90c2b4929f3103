#pragma once

#include "Runtime/Utilities/BaseTypes.h"

class Camera;
class Cubemap;
class RenderTexture;

// A camera's six views into a cube render texture or a cubemap.
class CameraCubeFaces
{
public:
    explicit CameraCubeFaces(Camera& camera) : m_Camera(camera) {}

    bool RenderToCubemap(RenderTexture* cube, int faceMask);
    bool RenderToCubemap(Cubemap* cubemap, int faceMask);

private:
    // The faces of the mask into the target (its own faces for a cube render texture), each
    // read into the cubemap of that ID when one is given; false when the camera was destroyed.
    bool RenderFaces(RenderTexture* target, int faceMask, SInt32 cubemapID);

    Camera& m_Camera;
};
