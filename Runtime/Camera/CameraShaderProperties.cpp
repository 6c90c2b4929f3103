// The built-in shader values a camera's renderer sets as it renders: its place, the time, the projection and the screen.

#include "Runtime/Camera/Camera.h"

#include <math.h>

#include "Runtime/Camera/Private/CameraPrivate.h"
#include "Runtime/Camera/Private/CameraRenderer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/ColorSpace.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Transform/Transform.h"

namespace
{

// The index starts at -1 and stays negative for a name that is not found. The setters test for
// that and skip the value instead of writing to a wrong slot.
int BuiltinVectorIndex(const char* name)
{
    int index = -1;
    FindBuiltinVector(name, &index);
    return index;
}

int BuiltinMatrixIndex(const char* name)
{
    int index = -1;
    FindBuiltinMatrix(name, &index);
    return index;
}

void SetVector(BuiltinParamValues& values, int index, float x, float y, float z, float w)
{
    if (index >= 0)
        values.SetVectorParam(index, Vector4f(x, y, z, w));
}

float Fmod(float value, float modulus)
{
    return fmodf(value, modulus);
}

} // namespace

void CameraRenderer::SetCameraShaderProperties()
{
    GfxDevice& device = GetGfxDevice();
    BuiltinParamValues& values = device.GetBuiltinParamValues();
    // The names are looked up once, on the first call, and the indices serve all cameras and
    // frames after that.
    static const int kCameraPos = BuiltinVectorIndex("_WorldSpaceCameraPos");
    static const int kTime = BuiltinVectorIndex("_Time");
    static const int kSinTime = BuiltinVectorIndex("_SinTime");
    static const int kCosTime = BuiltinVectorIndex("_CosTime");
    static const int kPiTime = BuiltinVectorIndex("_PiTime");
    static const int kProjectionParams = BuiltinVectorIndex("_ProjectionParams");
    static const int kScreenParams = BuiltinVectorIndex("_ScreenParams");
    static const int kZBufferParams = BuiltinVectorIndex("_ZBufferParams");
    static const int kColorSpaceGrey = BuiltinVectorIndex("vorna_ColorSpaceGrey");
    static const int kWorldToCamera = BuiltinMatrixIndex("_WorldToCamera");
    static const int kCameraToWorld = BuiltinMatrixIndex("_CameraToWorld");

    const Vector3f position = m_Camera.GetPosition();
    SetVector(values, kCameraPos, position.x, position.y, position.z, 0.0f);
    Transform* transform = CameraPrivate::TransformOf(m_Camera);
    // Scale is left out, so scaling the camera's object does not stretch view space. Without a
    // transform both matrices are identity.
    const Matrix4x4f cameraToWorld = transform ? transform->GetWorldMatrixWithoutScale() : Matrix4x4f::identity;
    const Matrix4x4f worldToCamera = transform ? transform->GetInverseWorldMatrixWithoutScale() : Matrix4x4f::identity;
    if (kWorldToCamera >= 0)
        values.SetMatrixParam(kWorldToCamera, worldToCamera);
    if (kCameraToWorld >= 0)
        values.SetMatrixParam(kCameraToWorld, cameraToWorld);
    if (Lumaform::PropertySheet* global = GetGlobalPropertySheet())
    {
        Matrix4x4f flipY;
        flipY.SetScale(Vector3f(1.0f, -1.0f, 1.0f));
        FastPropertyName reflection;
        reflection.Init("_Reflection");
        // The flip applies first, in camera space: the point (1, 2, 3) becomes (1, -2, 3) before
        // it is taken to the world.
        global->SetMatrix(reflection, cameraToWorld * flipY);
    }

    const TimeManager* time = GetTimeManagerPtr();
    const float t = time ? (float)time->GetCurTime() : 0.0f;
    const float pi = 3.14159265358979f;
    // At t = 10 this gives 0.5, 10, 20 and 30.
    SetVector(values, kTime, t / 20.0f, t, 2.0f * t, 3.0f * t);
    SetVector(values, kSinTime, sinf(t / 8.0f), sinf(t / 4.0f), sinf(t / 2.0f), sinf(t));
    SetVector(values, kCosTime, cosf(t / 8.0f), cosf(t / 4.0f), cosf(t / 2.0f), cosf(t));
    // Each multiple wraps at pi: at t = 4 the first two values are about 0.858 and 1.717.
    SetVector(values, kPiTime, Fmod(t, pi), Fmod(2.0f * t, pi), Fmod(3.0f * t, pi), Fmod(4.0f * t, pi));

    const float nearPlane = m_Camera.GetProjectionNear();
    const float farPlane = m_Camera.GetProjectionFar();
    SetVector(values, kProjectionParams, device.GetInvertProjectionMatrix() ? -1.0f : 1.0f, nearPlane, farPlane, 1.0f / farPlane);
    const Rectf viewport = m_Camera.GetScreenViewportRect();
    // The last two values are one plus the size of a pixel: 1920 by 1080 gives about 1.00052 and
    // 1.00093. Both sizes are divisors, so they must not be zero.
    SetVector(values, kScreenParams, viewport.width, viewport.height, 1.0f + 1.0f / viewport.width, 1.0f + 1.0f / viewport.height);
    const float ratio = farPlane / nearPlane;
    // Lets a shader turn a depth d from 0 to 1 back into distance: 1 / (x * d + y) is the share of
    // the far plane, 1 / (z * d + w) the distance itself. Near 0.5 and far 100 give -199, 200,
    // -1.99 and 2, so d = 0 yields 0.5 and d = 1 yields 100.
    SetVector(values, kZBufferParams, 1.0f - ratio, ratio, (1.0f - ratio) / farPlane, 1.0f / nearPlane);
    // Mid grey is 0.5 in gamma space but about 0.21 in linear space; alpha is not a colour and
    // stays 0.5.
    const float grey = GetActiveColorSpace() == kLinearColorSpace ? GammaToLinearSpace(0.5f) : 0.5f;
    SetVector(values, kColorSpaceGrey, grey, grey, grey, 0.5f);
}
