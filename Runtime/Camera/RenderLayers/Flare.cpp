/*
 * Keeps a table of lens flares, fades them separately for each camera and draws them as quads in
 * camera space. LensFlare components and, through the hooks, lights add entries to the one
 * FlareManager and hold the index as a handle, while a FlareLayer gives its camera a brightness
 * list with the same indices. When a camera's flare layer is rendered, RenderFlares first moves
 * those brightnesses towards shown or hidden, then writes one quad per element of the lit flares.
 * The entries and the lists must grow together.
 */
#include "Runtime/Camera/RenderLayers/Flare.h"

#include <math.h>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/LightHooks.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/Assets/Shader.h"

namespace
{
FlareManager* s_FlareManager = nullptr;

struct FlareVertex
{
    float x, y, z;
    ColorRGBA32 color;
    float u, v;
};
static_assert(sizeof(FlareVertex) == 24, "the flare quads' vertex layout");

UInt32 FlareLayerBit(Vorna::GameObject* gameObject)
{
    // Layers of 32 and up have no bit, and shifting by them would be undefined. The 0 returned
    // makes UpdateVisibility pass the entry over.
    if (gameObject == nullptr || gameObject->GetLayer() >= 32)
        return 0;
    return 1u << gameObject->GetLayer();
}

void OnLensFlareTransformChanged(Object* receiver, int, MessageData&)
{
    static_cast<LensFlare*>(receiver)->UpdateFlare();
}

Camera* FlareLayerCamera(FlareLayer& layer)
{
    Vorna::GameObject* gameObject = layer.GetGameObject();
    return gameObject != nullptr ? gameObject->QueryComponent<Camera>() : nullptr;
}

void RenderCameraFlareLayer(Camera& camera)
{
    Vorna::GameObject* gameObject = camera.GetGameObject();
    FlareLayer* layer = gameObject != nullptr ? gameObject->QueryComponent<FlareLayer>() : nullptr;
    // RenderFlares takes its camera from the render manager, so the camera given here has to be
    // the current one.
    if (layer != nullptr && layer->GetEnabled())
        GetFlareManager().RenderFlares();
}

int LightAddFlare()
{
    return GetFlareManager().AddFlare();
}

void LightUpdateFlare(int handle, SInt32 flare, const Vector3f& position, bool directional, float brightness, const ColorRGBAf& color,
                      UInt32 layer, UInt32 ignoreLayers)
{
    GetFlareManager().UpdateFlare(handle, flare, position, directional, brightness, color, layer, ignoreLayers);
}

void LightDeleteFlare(int handle)
{
    GetFlareManager().DeleteFlare(handle);
}

FastPropertyName FlareTextureName()
{
    static FastPropertyName name;
    if (name.index == -1)
        name.Init("_FlareTexture");
    return name;
}

ColorRGBAf ScaleFlareColor(const ColorRGBAf& c, float f)
{
    return ColorRGBAf(c.r * f, c.g * f, c.b * f, c.a * f);
}

ColorRGBAf MultiplyFlareColors(const ColorRGBAf& a, const ColorRGBAf& b)
{
    return ColorRGBAf(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}
} // namespace

// Names and order make up the stored form of an element, with padding after the flags, so moving a
// line changes how saved data is read.
template<class TransferFunction>
void FlareElement::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(m_ImageIndex, "m_ImageIndex");
    transfer.Transfer(m_Position, "m_Position");
    transfer.Transfer(m_Size, "m_Size");
    transfer.Transfer(m_Color, "m_Color");
    transfer.Transfer(m_UseLightColor, "m_UseLightColor");
    transfer.Transfer(m_Rotate, "m_Rotate");
    transfer.Transfer(m_Zoom, "m_Zoom");
    transfer.Transfer(m_Fade, "m_Fade");
    transfer.Align();
}

template<class TransferFunction>
void Flare::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_FlareTexture, "m_FlareTexture");
    transfer.Transfer(m_TextureLayout, "m_TextureLayout");
    transfer.Transfer(m_Elements, "m_Elements");
    transfer.Transfer(m_UseFog, "m_UseFog");
    transfer.Align();
}

IMPLEMENT_CLASS_HAS_INIT(Flare)
IMPLEMENT_OBJECT_SERIALIZE(Flare)

Flare::Flare(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Elements(1), m_TextureLayout(0), m_UseFog(true), m_HalfTexelU(-1.0f), m_HalfTexelV(-1.0f)
{
}

void Flare::CleanupClass()
{
    CleanupFlareManager();
}

void Flare::Reset()
{
    Super::Reset();
    m_Elements.assign(1, FlareElement());
    m_TextureLayout = 0;
    m_UseFog = true;
}

void Flare::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // -1 means not computed yet. A load may have brought in another texture, whose size the old
    // values would not fit.
    m_HalfTexelU = -1.0f;
    m_HalfTexelV = -1.0f;
}

Texture* Flare::GetTexture() const
{
    return m_FlareTexture.Resolve();
}

void Flare::SetTexture(Texture* texture)
{
    m_FlareTexture = texture;
    m_HalfTexelU = -1.0f;
    m_HalfTexelV = -1.0f;
}

void Flare::PrepareHalfTexel()
{
    if (m_HalfTexelU != -1.0f)
        return;
    Texture* texture = m_FlareTexture.Resolve();
    // For a texture 256 wide this is 0.5 / 256, about 0.00195. GetImageCell pulls its cells in by
    // that much so that filtering does not pick up the neighbouring image.
    if (texture != nullptr && texture->GetDataWidth() > 0 && texture->GetDataHeight() > 0)
    {
        m_HalfTexelU = 0.5f / (float)texture->GetDataWidth();
        m_HalfTexelV = 0.5f / (float)texture->GetDataHeight();
    }
    else
    {
        // 0 counts as computed, so the texture is not looked at again until SetTexture or
        // AwakeAfterLoad puts back -1.
        m_HalfTexelU = 0.0f;
        m_HalfTexelV = 0.0f;
    }
}

// Finds an image's cell with its rows measured from the top, which RenderFlare turns into v. Being
// const, it cannot compute the half texel, so a value still at -1 is read as 0; PrepareHalfTexel
// should have run before.
Flare::ImageCell Flare::GetImageCell(UInt32 image) const
{
    const float hu = m_HalfTexelU < 0.0f ? 0.0f : m_HalfTexelU;
    const float hv = m_HalfTexelV < 0.0f ? 0.0f : m_HalfTexelV;
    if (m_TextureLayout == 0)
    {
        if (image == 0)
            return ImageCell { hu, 1.0f - hu, hv, 0.5f - hv };
        // Image 0 has the upper half and the others fill two columns below it: image 4 gives k =
        // 3, column 1, row 1, so u 0.5 to 1 and 0.75 to 1 from the top.
        const UInt32 k = image - 1, column = k % 2, row = k / 2;
        return ImageCell { 0.5f * column + hu, 0.5f * (column + 1) - hu, 0.5f + 0.25f * row + hv, 0.5f + 0.25f * (row + 1) - hv };
    }
    if (m_TextureLayout == 1)
    {
        if (image == 0)
            return ImageCell { 0.0f, 1.0f - hu, 0.0f, 0.5f - hv };
        if (image == 1)
            return ImageCell { 0.0f, 0.5f - hu, 0.5f, 0.75f - hv };
        if (image == 2)
            return ImageCell { 0.0f, 0.5f - hu, 0.75f, 1.0f - hv };
        // Images from 3 on share the lower right quarter in cells of 0.25 x 0.125: image 10 gives
        // k = 7, column 1, row 3, so u 0.75 to 1 and 0.875 to 1 from the top.
        const UInt32 k = image - 3, column = k % 2, row = k / 2;
        return ImageCell { 0.5f + 0.25f * column + hu, 0.5f + 0.25f * (column + 1) - hu, 0.5f + 0.125f * row + hv,
                           0.5f + 0.125f * (row + 1) - hv };
    }
    // Negative layouts are cut as a single cell rather than dividing by a grid of zero or less.
    const UInt32 g = m_TextureLayout >= 2 ? (UInt32)(m_TextureLayout - 1) : 1u;
    // Layout 5 makes a 4 x 4 grid: image 6 falls in column 2, row 1, so u 0.5 to 0.75 and 0.25 to
    // 0.5 from the top, before the half texel.
    const UInt32 column = image % g, row = image / g;
    const float cell = 1.0f / (float)g;
    return ImageCell { column * cell + hu, (column + 1) * cell - hu, row * cell + hv, (row + 1) * cell - hv };
}

// m_Handle is left out: it is an index into the running manager's table and means nothing in saved
// data.
template<class TransferFunction>
void LensFlare::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Flare, "m_Flare");
    transfer.Transfer(m_Color, "m_Color");
    transfer.Transfer(m_Brightness, "m_Brightness");
    transfer.Transfer(m_IgnoreLayers, "m_IgnoreLayers");
    transfer.Transfer(m_Directional, "m_Directional");
    transfer.Align();
}

IMPLEMENT_CLASS_HAS_POSTINIT(LensFlare)
IMPLEMENT_OBJECT_SERIALIZE(LensFlare)

LensFlare::LensFlare(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Color(1.0f, 1.0f, 1.0f, 0.0f), m_Brightness(1.0f), m_IgnoreLayers(6u), m_Directional(false), m_Handle(-1)
{
}

void LensFlare::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kTransformChanged, &OnLensFlareTransformChanged, kMessageParameterInt);
}

void LensFlare::Reset()
{
    Super::Reset();
    m_Color = ColorRGBAf(1.0f, 1.0f, 1.0f, 0.0f);
    m_Brightness = 1.0f;
    m_IgnoreLayers = BitField(6u);
    m_Directional = false;
}

void LensFlare::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // After a load from disk AddToManager sends the values. In other cases the manager's copy may
    // be out of date and is refreshed here.
    if ((awakeMode & kDidLoadFromDisk) == 0)
        UpdateFlare();
}

void LensFlare::AddToManager()
{
    // The handle must come first, since UpdateFlare does nothing without one.
    m_Handle = GetFlareManager().AddFlare();
    UpdateFlare();
}

void LensFlare::RemoveFromManager()
{
    if (m_Handle == -1)
        return;
    GetFlareManager().DeleteFlare(m_Handle);
    // Forgotten at once, because AddFlare may hand the freed slot to another flare and a second
    // delete would end that one.
    m_Handle = -1;
}

// Copies the component's state into its entry. The manager draws from that copy and does not look
// back at the component, so the setters, transform changes and awakes all come through here.
// Without a handle it does nothing, and AddToManager catches up later.
void LensFlare::UpdateFlare()
{
    if (m_Handle == -1)
        return;
    Vorna::GameObject* gameObject = GetGameObject();
    Transform* transform = gameObject != nullptr ? gameObject->QueryComponent<Transform>() : nullptr;
    Vector3f position(0.0f, 0.0f, 0.0f);
    // For a directional flare the position slot carries the world direction of the forward axis
    // instead.
    if (transform != nullptr)
        position = m_Directional ? transform->TransformDirection(Vector3f(0.0f, 0.0f, 1.0f)) : transform->GetPosition();
    Flare* flare = m_Flare.Resolve();
    GetFlareManager().UpdateFlare(m_Handle, flare != nullptr ? flare->GetInstanceID() : 0, position, m_Directional, m_Brightness, m_Color,
                                  FlareLayerBit(gameObject), m_IgnoreLayers.m_Bits);
}

Flare* LensFlare::GetFlare() const
{
    return m_Flare.Resolve();
}

void LensFlare::SetFlare(Flare* flare)
{
    m_Flare = flare;
    UpdateFlare();
}

void LensFlare::SetColor(const ColorRGBAf& color)
{
    m_Color = color;
    UpdateFlare();
}

void LensFlare::SetBrightness(float brightness)
{
    m_Brightness = brightness;
    UpdateFlare();
}

template<class TransferFunction>
void FlareLayer::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
}

IMPLEMENT_CLASS(FlareLayer)
IMPLEMENT_OBJECT_SERIALIZE(FlareLayer)

void FlareLayer::AddToManager()
{
    if (Camera* camera = FlareLayerCamera(*this))
        GetFlareManager().AddCamera(*camera);
}

void FlareLayer::RemoveFromManager()
{
    // If the camera component can no longer be found, its list stays until DropLostCameras clears
    // it at a later AddFlare or AddCamera.
    if (Camera* camera = FlareLayerCamera(*this))
        GetFlareManager().RemoveCamera(*camera);
}

FlareManager::FlareManager()
{
}

// GetFlareManager calls this every time, so it returns early while the material exists and tries
// again as long as the built-in shader cannot be had.
void FlareManager::LoadMaterial()
{
    if (m_Material.Resolve() != nullptr)
        return;
    EngineSetupHooks& hooks = GetEngineSetupHooks();
    Object* resource = hooks.getBuiltinResource != nullptr ? hooks.getBuiltinResource(Shader::GetClassIDStatic(), "Internal-Flare.shader") : nullptr;
    if (Shader* shader = CastByClassID<Shader>(resource))
        m_Material = Vorna::Material::CreateMaterial(*shader, 13);
}

Vorna::Material* FlareManager::GetMaterial() const
{
    return m_Material.Resolve();
}

int FlareManager::AddFlare()
{
    DropLostCameras();
    // The first free slot is used again before the table grows. DeleteFlare only marks a slot free
    // and erases nothing, so the other handles stay valid.
    for (size_t i = 0; i < m_Entries.size(); ++i)
    {
        if (m_Entries[i].used)
            continue;
        m_Entries[i].used = 1;
        // The slot's last user may have left a fade value behind. At 0 the new flare starts hidden
        // for every registered camera.
        for (auto& list : m_Brightness)
            list.second[i] = 0.0f;
        return (int)i;
    }
    FlareEntry entry;
    entry.color = ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f);
    entry.position = Vector3f(0.0f, 0.0f, 0.0f);
    entry.flare = 0;
    // With all layers ignored, layer & ~ignoreLayers is 0, so UpdateVisibility leaves the entry
    // alone until UpdateFlare fills it in.
    entry.layer = 0xFFFFFFFFu;
    entry.ignoreLayers = 0xFFFFFFFFu;
    entry.brightness = 0.0f;
    entry.directional = 0;
    entry.used = 1;
    m_Entries.push_back(entry);
    // Each camera's list needs a value for the new entry, as the reuse path above indexes the
    // lists without a check.
    for (auto& list : m_Brightness)
        list.second.push_back(0.0f);
    return (int)m_Entries.size() - 1;
}

void FlareManager::UpdateFlare(int handle, SInt32 flare, const Vector3f& position, bool directional, float brightness,
                               const ColorRGBAf& color, UInt32 layer, UInt32 ignoreLayers)
{
    if (handle < 0 || (size_t)handle >= m_Entries.size())
        return;
    FlareEntry& entry = m_Entries[handle];
    entry.flare = flare;
    entry.position = position;
    entry.directional = directional ? 1 : 0;
    entry.brightness = brightness;
    entry.color = color;
    entry.layer = layer;
    entry.ignoreLayers = ignoreLayers;
}

void FlareManager::DeleteFlare(int handle)
{
    if (handle >= 0 && (size_t)handle < m_Entries.size())
        m_Entries[handle].used = 0;
}

void FlareManager::AddCamera(Camera& camera)
{
    DropLostCameras();
    // One 0 per existing entry, so the flares fade in for a new camera. Adding a camera again
    // starts its fades over.
    m_Brightness[camera.GetInstanceID()].assign(m_Entries.size(), 0.0f);
}

void FlareManager::RemoveCamera(Camera& camera)
{
    m_Brightness.erase(camera.GetInstanceID());
}

void FlareManager::DropLostCameras()
{
    for (auto it = m_Brightness.begin(); it != m_Brightness.end();)
    {
        // Cameras are keyed by instance ID, so one that went away without RemoveCamera shows up
        // here when its ID no longer leads to a Camera.
        if (dynamic_cast<Camera*>(InstanceIDToObject(it->first)) == nullptr)
            it = m_Brightness.erase(it);
        else
            ++it;
    }
}

std::vector<float>* FlareManager::FindBrightness(const Camera& camera)
{
    auto it = m_Brightness.find(camera.GetInstanceID());
    return it != m_Brightness.end() ? &it->second : nullptr;
}

const std::vector<float>* FlareManager::GetBrightness(const Camera& camera) const
{
    auto it = m_Brightness.find(camera.GetInstanceID());
    return it != m_Brightness.end() ? &it->second : nullptr;
}

void FlareManager::UpdateVisibility()
{
    RenderManager* renderManager = GetRenderManagerPtr();
    Camera* camera = renderManager != nullptr ? renderManager->GetCurrentCamera() : nullptr;
    std::vector<float>* brightness = camera != nullptr ? FindBrightness(*camera) : nullptr;
    if (brightness == nullptr)
        return;
    // In play a full fade-in takes a third of a second and a fade-out, at half the step, two
    // thirds: a frame of 0.1 s adds 0.3 or takes 0.15. Outside play a step of 3 reaches the target
    // in one call.
    float step = 3.0f;
    if (IsGamePlaying())
    {
        TimeManager* time = GetTimeManagerPtr();
        step = 3.0f * (time != nullptr ? time->GetDeltaTime() : 0.0f);
    }
    const Vector3f cameraPosition = camera->GetPosition();
    GameManager* physics = GetGameManager(ManagerTable::kPhysicsManager);
    for (size_t i = 0; i < m_Entries.size() && i < brightness->size(); ++i)
    {
        const FlareEntry& entry = m_Entries[i];
        if (!entry.used || (entry.layer & ~entry.ignoreLayers) == 0)
            continue;
        float target = 1.0f;
        Vector3f v;
        if (entry.directional)
            v = camera->WorldToViewportPoint(cameraPosition + entry.position);
        else
        {
            v = camera->WorldToViewportPoint(entry.position);
            // The negated comparisons here and below make a NaN count as hidden. A directional
            // flare has no distance, so it skips this test.
            if (!(v.z < camera->GetFar()))
                target = 0.0f;
        }
        if (!(v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f))
            target = 0.0f;
        if (target > 0.0f && physics != nullptr)
        {
            // ignoreLayers also picks what cannot block the view: LensFlare's default of 6 leaves
            // out layers 1 and 2. Without a physics manager nothing blocks it.
            const int mask = (int)~entry.ignoreLayers;
            if (entry.directional)
            {
                // entry.position is the way the light travels, so the ray goes against it, towards
                // the source.
                if (physics->RaycastAny(Ray(cameraPosition, -entry.position), 10000.0f, mask))
                    target = 0.0f;
            }
            else
            {
                const Vector3f delta = entry.position - cameraPosition;
                const float distance = Magnitude(delta);
                // A flare at the camera's own position has no direction to normalise, so a fixed
                // one avoids dividing by 0.
                const Vector3f direction = distance > 0.0f ? delta / distance : Vector3f(0.0f, 0.0f, 1.0f);
                if (physics->RaycastAny(Ray(cameraPosition, direction), distance, mask))
                    target = 0.0f;
            }
        }
        float& b = (*brightness)[i];
        if (target > b)
            b = b + step > 1.0f ? 1.0f : b + step;
        else if (target < b)
            b = b - step * 0.5f < 0.0f ? 0.0f : b - step * 0.5f;
    }
}

void FlareManager::RenderFlares()
{
    Vorna::Material* material = m_Material.Resolve();
    Shader* shader = material != nullptr ? material->GetShader() : nullptr;
    RenderManager* renderManager = GetRenderManagerPtr();
    Camera* camera = renderManager != nullptr ? renderManager->GetCurrentCamera() : nullptr;
    if (shader == nullptr || camera == nullptr || FindBrightness(*camera) == nullptr || !IsGfxDevice())
        return;
    const float nearClip = camera->GetNear();
    UpdateVisibility();
    const std::vector<float>& brightness = *FindBrightness(*camera);

    GfxDevice& device = GetGfxDevice();
    const Matrix4x4f savedView = device.GetViewMatrix();
    const Matrix4x4f savedWorld = device.GetWorldMatrix();
    // The quads are built in camera space, so the view must be the identity while they are drawn.
    // Both saved matrices are put back at the end.
    device.SetViewMatrix(Matrix4x4f::identity);

    const Matrix4x4f& worldToCamera = camera->GetWorldToCameraMatrix();
    Texture* lastTexture = nullptr;
    const ChannelAssigns* channels = nullptr;
    for (size_t i = 0; i < m_Entries.size() && i < brightness.size(); ++i)
    {
        const FlareEntry& entry = m_Entries[i];
        if (!entry.used || !(brightness[i] > 0.0f))
            continue;
        Flare* flare = dynamic_cast<Flare*>(InstanceIDToObject(entry.flare));
        if (flare == nullptr)
            continue;
        // The direction is turned round to point at the source and placed at twice the near
        // distance, past the clip plane: 0.6 for a near plane of 0.3. Quad size follows depth, so
        // in perspective this does not change how large the flare looks.
        const Vector3f point = entry.directional ? worldToCamera.MultiplyVector3(entry.position * (-2.0f * nearClip))
                                                 : worldToCamera.MultiplyPoint3(entry.position);
        Texture* texture = flare->GetTexture();
        if (texture == nullptr)
            continue;
        // Flares in a row with the same texture share one pass setup. The global texture is set
        // before the pass so that the pass can pick it up.
        if (texture != lastTexture)
        {
            if (Lumaform::PropertySheet* global = GetGlobalPropertySheet())
                global->SetTexture(FlareTextureName(), texture);
            channels = material->SetPassWithShader(0, shader, 0);
            lastTexture = texture;
        }
        if (channels != nullptr)
            RenderFlare(*flare, point, brightness[i] * entry.brightness, entry.color, *channels);
    }

    device.SetViewMatrix(savedView);
    device.SetWorldMatrix(savedWorld);
}

void FlareManager::RenderFlare(Flare& flare, const Vector3f& point, float brightness, const ColorRGBAf& color, const ChannelAssigns& channels)
{
    // Must come before GetImageCell below, which insets the cells by the half texel.
    flare.PrepareHalfTexel();
    const std::vector<FlareElement>& elements = flare.GetElements();
    if (elements.empty())
        return;
    const float x = point.x, y = point.y, z = point.z;
    float dx = 1.0f, dy = 0.0f;
    const float lengthSquared = x * x + y * y;
    // Close to the view axis there is no usable direction, so rotated elements fall back to (1, 0)
    // rather than dividing by almost 0.
    if (lengthSquared > 0.00001f)
    {
        const float length = sqrtf(lengthSquared);
        dx = x / length;
        dy = y / length;
    }
    float B = brightness;
    if (flare.GetUseFog())
    {
        if (RenderSettings* settings = GetRenderSettingsPtr())
            B *= 1.0f - settings->CalcFogFactor(z);
    }

    DynamicVBO& vbo = GetGfxDevice().GetDynamicVBO();
    const uint32_t channelMask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor) | (1u << kShaderChannelTexCoord0);
    const uint32_t vertexCount = 4u * (uint32_t)elements.size();
    void* vertexMemory = nullptr;
    void* indexMemory = nullptr;
    if (!vbo.GetChunk(channelMask, vertexCount, 0, DynamicVBO::kDrawQuads, &vertexMemory, &indexMemory) || vertexMemory == nullptr)
        return;
    FlareVertex* out = static_cast<FlareVertex*>(vertexMemory);
    for (const FlareElement& element : elements)
    {
        const Flare::ImageCell cell = flare.GetImageCell(element.m_ImageIndex);
        // The half size grows with depth, which the perspective divide takes out again, so an
        // element keeps its size on screen. Size 5 at z = -10 gives -0.5, or -0.25 with m_Zoom and
        // B at 0.5.
        const float h = (element.m_Zoom ? B * 0.01f : 0.01f) * z * element.m_Size;
        // 1.4 is close to the square root of 2: a rotated quad has a corner along the direction,
        // and its half diagonal then nearly matches that of an upright one.
        const float hx = element.m_Rotate ? 1.4f * h * dx : h;
        const float hy = element.m_Rotate ? 1.4f * h * dy : h;
        const float p = element.m_Position;
        // Position 0 is the flare itself, 1 the view axis and 2 the mirrored point: x = 3 with p =
        // 1.5 gives -1.5.
        const float cx = (1.0f - p) * x, cy = (1.0f - p) * y;
        ColorRGBAf c;
        // m_Fade counts only for elements that use the light's colour. The others are always
        // scaled by B.
        if (element.m_UseLightColor)
        {
            c = MultiplyFlareColors(element.m_Color, color);
            if (element.m_Fade)
                c = ScaleFlareColor(c, B);
        }
        else
            c = ScaleFlareColor(element.m_Color, B);
        ColorRGBA32 bytes;
        ColorRGBAfToColorRGBA32(bytes, c);
        // Cells count from the top and v from the bottom: 0 to 0.5 becomes v 1 to 0.5. With a
        // negative z, h is negative too, so an upright quad's first corner is the upper right one
        // and takes uRight and vA.
        const float vA = 1.0f - cell.fromTop, vB = 1.0f - cell.toTop;
        *out++ = FlareVertex { cx - hx, cy - hy, z, bytes, cell.uRight, vA };
        *out++ = FlareVertex { cx + hy, cy - hx, z, bytes, cell.uLeft, vA };
        *out++ = FlareVertex { cx + hx, cy + hy, z, bytes, cell.uLeft, vB };
        *out++ = FlareVertex { cx - hy, cy + hx, z, bytes, cell.uRight, vB };
    }
    vbo.ReleaseChunk(vertexCount, 0);
    vbo.DrawChunk(channels, 2 * (int)elements.size());
}

FlareManager& GetFlareManager()
{
    if (s_FlareManager == nullptr)
        s_FlareManager = new FlareManager();
    s_FlareManager->LoadMaterial();
    return *s_FlareManager;
}

void CleanupFlareManager()
{
    delete s_FlareManager;
    // The null lets a later GetFlareManager build a new, empty manager. Handles given out before
    // do not belong to it.
    s_FlareManager = nullptr;
}

void InstallFlareHooks()
{
    // Camera rendering and lights reach the flare manager through these pointers, so they have to
    // be set before either needs flares.
    GetCameraLayerHooks().renderFlareLayer = &RenderCameraFlareLayer;
    LightHaloFlareHooks& hooks = GetLightHaloFlareHooks();
    hooks.addFlare = &LightAddFlare;
    hooks.updateFlare = &LightUpdateFlare;
    hooks.deleteFlare = &LightDeleteFlare;
}
