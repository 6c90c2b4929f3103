// The camera's serialized fields and registration, and the checks and conversions of a loaded camera.

#include "Runtime/Camera/Camera.h"

#include "Runtime/BaseClasses/ConsistencyCheck.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/Private/CameraPrivate.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/Skybox.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

// The strings name the fields in saved data and need not match the members. Changing one calls for
// a rename entry like the one in InitializeClass.
template<class TransferFunction>
void Camera::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_ClearFlags, "m_ClearFlags", kSimpleEditorMask);
    transfer.Transfer(m_BackGroundColor, "m_BackGroundColor", kSimpleEditorMask);
    transfer.Transfer(m_NormalizedViewPortRect, "m_NormalizedViewPortRect");
    transfer.Transfer(m_NearClip, "near clip plane");
    transfer.Transfer(m_FarClip, "far clip plane");
    transfer.Transfer(m_FieldOfView, "field of view", kSimpleEditorMask);
    transfer.Transfer(m_Orthographic, "orthographic");
    transfer.Align();
    transfer.Transfer(m_OrthographicSize, "orthographic size");
    transfer.Transfer(m_Depth, "m_Depth");
    transfer.Transfer(m_CullingMask, "m_CullingMask");
    transfer.Transfer(m_RenderingPath, "m_RenderingPath");
    transfer.Transfer(m_TargetTexture, "m_TargetTexture");
    transfer.Transfer(m_HDR, "m_HDR");
}

IMPLEMENT_CLASS_HAS_POSTINIT(Camera)
IMPLEMENT_OBJECT_SERIALIZE(Camera)

void Camera::InitializeClass()
{
    RegisterFieldRename("Camera", "is ortho graphic", "orthographic");
}

void Camera::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kTransformChanged, &Camera::OnTransformChanged, kMessageParameterInt);
}

// The view depends on the transform, so a change just marks it dirty and leaves the rebuilding for
// later. The cast holds because the callback is registered for the Camera class.
void Camera::OnTransformChanged(Object* receiver, int, MessageData&)
{
    static_cast<Camera*>(receiver)->MarkViewDirty();
}

void Camera::CheckConsistency()
{
    Super::CheckConsistency();
    KeepFieldInRange<UInt32>(*this, m_ClearFlags, kSkybox, kDontClear, kSkybox, "m_ClearFlags");
    // The report comes before the clamp, so it carries the value as loaded: 5 is reported and
    // becomes 2, -4 becomes -1. The value -1 itself is valid and selects the player settings'
    // path.
    if (m_RenderingPath > 2 || m_RenderingPath < -1)
        ReportOutOfRangeField(*this, "m_RenderingPath", m_RenderingPath, m_RenderingPath > 2 ? 2 : -1, __FILE__, __LINE__);
    if (m_RenderingPath > 2)
        m_RenderingPath = 2;
    else if (m_RenderingPath < 0)
        m_RenderingPath = -1;
    // A perspective projection needs a near distance above zero; an orthographic camera may keep a
    // near plane at 0 or behind it.
    if (!m_Orthographic && m_NearClip < 0.01f)
        m_NearClip = 0.01f;
    // Runs after the near plane is settled: a perspective camera with both planes at 0 ends up
    // with 0.01 and 0.02.
    if (m_FarClip < m_NearClip + 0.01f)
        m_FarClip = m_NearClip + 0.01f;
}

void Camera::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // A camera already in the manager is taken out and put in again, so that it is registered with
    // its loaded values. A set lowest bit in awakeMode skips this.
    if (IsAddedToManager() && (awakeMode & 1) == 0)
    {
        if (RenderManager* manager = GetRenderManagerPtr())
        {
            manager->RemoveCamera(this);
            manager->AddCamera(this);
        }
    }
    // Loading may have changed the fields behind the cached matrices, so all three are marked for
    // rebuilding.
    m_DirtyWorldToCameraMatrix = m_DirtyProjectionMatrix = m_DirtyWorldToClipMatrix = 1;
    if (m_ImplicitAspect)
        ResetAspect();
    ConvertLegacyClearFlags();
    // These checks warn and leave m_HDR as it is; SetupRender settles at render time whether HDR
    // can be used.
    if (m_HDR)
    {
        if (CameraPrivate::CurrentAntiAliasing() > 0 && GetRenderingPath() == 1)
            LogMessage("HDR and MultisampleAntiAliasing (in Forward Rendering Path) is not supported. This camera will render without HDR buffers. Disable Antialiasing in the Quality settings if you want to use HDR.",
                       0, __FILE__, __LINE__, kWarning, GetInstanceID());
        const int hdrFormat = IsGfxDevice() ? GetGfxDevice().GetDefaultHDRRTFormat() : kRTFormatARGBHalf;
        if (hdrFormat < 0 || hdrFormat >= kRTFormatCount || !gGraphicsCaps.supportsRenderTextureFormat[hdrFormat])
            LogMessage("HDR RenderTexture format is not supported on this platform. This camera will render without HDR buffers.", 0,
                       __FILE__, __LINE__, kWarning, GetInstanceID());
    }
}

// Values 1 to 4 are already in the present form and stay. Otherwise 256 becomes depth only, 16384
// and 16640 (16384 + 256) solid colour, 0 no clear and other numbers skybox.
void Camera::ConvertLegacyClearFlags()
{
    if (m_ClearFlags >= 1 && m_ClearFlags <= 4)
        return;
    Vorna::GameObject* gameObject = GetGameObject();
    Skybox* skybox = gameObject ? gameObject->QueryComponent<Skybox>() : NULL;
    RenderSettings* settings = GetRenderSettingsPtr();
    // Tested before the numbers, so a perspective camera with an enabled Skybox and a skybox
    // material in the settings gets kSkybox even from 256.
    if (skybox && skybox->GetEnabled() && settings && settings->GetSkyboxMaterial() && !m_Orthographic)
        m_ClearFlags = kSkybox;
    else if (m_ClearFlags == 256)
        m_ClearFlags = kDepthOnly;
    else if (m_ClearFlags == 16384 || m_ClearFlags == 16640)
        m_ClearFlags = kSolidColor;
    else if (m_ClearFlags == 0)
        m_ClearFlags = kDontClear;
    else
        m_ClearFlags = kSkybox;
}
