#pragma once

class Camera;
class Transform;
struct MessageIdentifier;
struct QualitySetting;

// What the camera's source files share.
namespace CameraPrivate
{
const QualitySetting* CurrentQuality();
int CurrentAntiAliasing();
Transform* TransformOf(const Camera& camera);
void SendCameraMessage(Camera& camera, const MessageIdentifier& message);

// The culling-in-progress counter, raised and lowered in one pair.
class ScopedCullingInProgress
{
public:
    ScopedCullingInProgress();
    ~ScopedCullingInProgress();
    void Release();

private:
    bool m_Raised;
};
} // namespace CameraPrivate
