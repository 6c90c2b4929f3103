/*
 * Keeps the level's halos as a list of records and writes the visible ones into a triangle strip
 * when the render loop calls Render. Halo components and, through the installed hooks, lights
 * follow the same path: AddHalo gives a handle, UpdateHalo pushes new values under it, and
 * DeleteHalo ends it. Handle 0 means not registered. The manager holds copies of the values, so a
 * change shows only after an update. The material is shared by the whole class and made when a
 * manager awakes; without it nothing is drawn.
 */
#include "Runtime/Camera/RenderLayers/HaloManager.h"

#include <math.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/LightHooks.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"

namespace
{
// Above the last opaque queue, 2500, so the callback falls into the transparent stage, after the
// skybox.
const int kHaloRenderQueue = 3000;
// 21 x 3120 vertices stay within 16-bit vertex indexing.
const int kMaxHalosPerDraw = 3120;
// Eight outer points with the centre between them, plus repeated centres at both ends that
// separate one halo from the next. Must equal the length of the strip array in Render.
const int kVerticesPerHalo = 21;

PPtr<Vorna::Material> s_HaloMaterial;

struct HaloVertex
{
    float x, y, z;
    ColorRGBA32 color;
    float u, v;
};
static_assert(sizeof(HaloVertex) == 24, "the halo strip's vertex layout");

// Turns a layer number into a culling mask bit: layer 5 gives 32. Layers from 32 up would shift
// past the mask's width, so they give 0, which no camera mask matches.
UInt32 HaloLayerBit(Vorna::GameObject* gameObject)
{
    if (gameObject == nullptr || gameObject->GetLayer() >= 32)
        return 0;
    return 1u << gameObject->GetLayer();
}

// The cast holds because PostInitializeClass registers this callback under Halo's own class ID.
void OnHaloTransformChanged(Object* receiver, int, MessageData&)
{
    static_cast<Halo*>(receiver)->UpdateHalo();
}

// Does nothing while the material is alive. If the built-in shader can't be had, the material
// stays null and the next AwakeAfterLoad tries again.
void MakeHaloMaterial()
{
    if (s_HaloMaterial.Resolve() != nullptr)
        return;
    EngineSetupHooks& hooks = GetEngineSetupHooks();
    Object* resource = hooks.getBuiltinResource != nullptr ? hooks.getBuiltinResource(Shader::GetClassIDStatic(), "Internal-Halo.shader") : nullptr;
    if (Shader* shader = CastByClassID<Shader>(resource))
        s_HaloMaterial = Vorna::Material::CreateMaterial(*shader, 13);
}

// The hook functions look the manager up on each call instead of keeping a pointer to it. Without
// a manager a light gets 0, which matches no record later, since handles start at 1.
int LightAddHalo()
{
    HaloManager* manager = GetHaloManager();
    return manager != nullptr ? manager->AddHalo() : 0;
}

void LightUpdateHalo(int handle, const Vector3f& position, const ColorRGBA32& color, float size, UInt32 layer)
{
    if (HaloManager* manager = GetHaloManager())
        manager->UpdateHalo(handle, position, color, size, layer);
}

void LightDeleteHalo(int handle)
{
    if (HaloManager* manager = GetHaloManager())
        manager->DeleteHalo(handle);
}
} // namespace

template<class TransferFunction>
void Halo::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Color, "m_Color");
    transfer.Transfer(m_Size, "m_Size");
}

IMPLEMENT_CLASS_HAS_POSTINIT(Halo)
IMPLEMENT_OBJECT_SERIALIZE(Halo)

Halo::Halo(MemLabelId label, ObjectCreationMode mode) : Super(label, mode), m_Color(128, 128, 128, 255), m_Size(5.0f), m_Handle(0)
{
}

void Halo::PostInitializeClass()
{
    // Makes a moved transform reach the record; the manager itself never looks at game objects.
    RegisterMessageCallback(GetClassIDStatic(), kTransformChanged, &OnHaloTransformChanged, kMessageParameterInt);
}

void Halo::Reset()
{
    Super::Reset();
    m_Color = ColorRGBA32(128, 128, 128, 255);
    m_Size = 5.0f;
}

void Halo::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // After a load from disk the update is left to AddToManager, which sends the values once there
    // is a handle.
    if ((awakeMode & kDidLoadFromDisk) == 0)
        UpdateHalo();
}

void Halo::AddToManager()
{
    HaloManager* manager = GetHaloManager();
    // The new record holds placeholder values, so UpdateHalo has to follow at once. With handle 0
    // it returns without doing anything.
    m_Handle = manager != nullptr ? manager->AddHalo() : 0;
    UpdateHalo();
}

void Halo::RemoveFromManager()
{
    if (m_Handle == 0)
        return;
    if (HaloManager* manager = GetHaloManager())
        manager->DeleteHalo(m_Handle);
    // Cleared even when the manager is already gone, so that later setters and transform messages
    // do not use an old handle.
    m_Handle = 0;
}

void Halo::UpdateHalo()
{
    HaloManager* manager = GetHaloManager();
    if (m_Handle == 0 || manager == nullptr)
        return;
    Vorna::GameObject* gameObject = GetGameObject();
    Transform* transform = gameObject != nullptr ? gameObject->QueryComponent<Transform>() : nullptr;
    // Only position and layer come from the game object; the transform's scale does not affect the
    // halo's size.
    const Vector3f position = transform != nullptr ? transform->GetPosition() : Vector3f(0.0f, 0.0f, 0.0f);
    manager->UpdateHalo(m_Handle, position, m_Color, m_Size, HaloLayerBit(gameObject));
}

template<class TransferFunction>
void HaloLayer::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
}

IMPLEMENT_CLASS(HaloLayer)
IMPLEMENT_OBJECT_SERIALIZE(HaloLayer)

template<class TransferFunction>
void HaloManager::Transfer(TransferFunction& transfer)
{
    // The records are not stored. They come back as halos and lights register again.
    Super::Transfer(transfer);
}

IMPLEMENT_CLASS_HAS_INIT(HaloManager)
IMPLEMENT_OBJECT_SERIALIZE(HaloManager)

HaloManager::HaloManager(MemLabelId label, ObjectCreationMode mode) : Super(label, mode), m_IsRenderable(false)
{
}

HaloManager::~HaloManager()
{
    // The render manager calls its renderables through pointers, so this one must be taken out
    // before it is destroyed.
    if (m_IsRenderable)
    {
        if (RenderManager* renderManager = GetRenderManagerPtr())
            renderManager->RemoveRenderable(this);
    }
}

void HaloManager::CleanupClass()
{
    s_HaloMaterial = nullptr;
}

Vorna::Material* HaloManager::GetHaloMaterial()
{
    return s_HaloMaterial.Resolve();
}

void HaloManager::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    RenderManager* renderManager = GetRenderManagerPtr();
    // Awaking can happen more than once; the flag prevents a second entry, which would draw the
    // halos twice per camera.
    if (!m_IsRenderable && renderManager != nullptr)
    {
        renderManager->AddRenderable(this, kHaloRenderQueue);
        m_IsRenderable = true;
    }
    MakeHaloMaterial();
}

int HaloManager::AddHalo()
{
    HaloRecord record;
    // Records are only appended and erasing keeps their order, so the last handle is the highest
    // and the new one is unique among live records. Handles do come back: with 1, 2 and 3 present,
    // deleting 3 makes the next one 3 again. Callers must therefore drop a handle once it is
    // deleted.
    record.handle = m_Halos.empty() ? 1 : m_Halos.back().handle + 1;
    record.position = Vector3f(0.0f, 0.0f, 0.0f);
    record.color = ColorRGBA32(0, 0, 0, 255);
    record.size = 1.0f;
    // This is a mask bit, not a layer number: 1 stands for layer 0.
    record.layer = 1;
    m_Halos.push_back(record);
    return record.handle;
}

// Searches the list from the front, so the cost grows with the number of halos. An unknown handle
// changes nothing.
void HaloManager::UpdateHalo(int handle, const Vector3f& position, const ColorRGBA32& color, float size, UInt32 layer)
{
    for (HaloRecord& record : m_Halos)
    {
        if (record.handle != handle)
            continue;
        record.position = position;
        record.color = color;
        record.size = size;
        record.layer = layer;
        return;
    }
}

void HaloManager::DeleteHalo(int handle)
{
    for (size_t i = 0; i < m_Halos.size(); ++i)
    {
        if (m_Halos[i].handle == handle)
        {
            m_Halos.erase(m_Halos.begin() + i);
            return;
        }
    }
}

void HaloManager::Render()
{
    Vorna::Material* material = s_HaloMaterial.Resolve();
    Shader* shader = material != nullptr ? material->GetShader() : nullptr;
    RenderManager* renderManager = GetRenderManagerPtr();
    Camera* camera = renderManager != nullptr ? renderManager->GetCurrentCamera() : nullptr;
    if (m_Halos.empty() || shader == nullptr || camera == nullptr || !IsGfxDevice())
        return;
    // Only the first 3120 records are considered, counted before culling, so hidden ones use up
    // places too.
    const int n = m_Halos.size() < (size_t)kMaxHalosPerDraw ? (int)m_Halos.size() : kMaxHalosPerDraw;
    GfxDevice& device = GetGfxDevice();
    DynamicVBO& vbo = device.GetDynamicVBO();
    const uint32_t channelMask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor) | (1u << kShaderChannelTexCoord0);
    void* vertexMemory = nullptr;
    void* indexMemory = nullptr;
    if (!vbo.GetChunk(channelMask, (uint32_t)(kVerticesPerHalo * n), 0, DynamicVBO::kDrawTriangleStrip, &vertexMemory, &indexMemory) ||
        vertexMemory == nullptr)
        return;

    const Matrix4x4f& worldToCamera = camera->GetWorldToCameraMatrix();
    const UInt32 mask = camera->GetCullingMask();
    HaloVertex* out = static_cast<HaloVertex*>(vertexMemory);
    int emitted = 0;
    for (int i = 0; i < n; ++i)
    {
        const HaloRecord& record = m_Halos[i];
        const Vector3f p = worldToCamera.MultiplyPoint3(record.position);
        const float s = record.size;
        // The camera looks along negative z, so a halo passes only if its centre is at least its
        // own size in front. Written as a negated test, it also rejects a z that is not a number.
        if (!(p.z <= -s) || (record.layer & mask) == 0)
            continue;
        ColorRGBA32 c = record.color;
        // Fades the halo out between two sizes and one size of distance, so it does not pop at the
        // cut above. At z = -1.5 * s, f is 128 and a channel of 128 becomes 64; at z = -s, f is 0.
        // A size of 0 can't reach the division, since z would have to be both at most 0 and above
        // 0.
        if (p.z > -2.0f * s)
        {
            const int f = (int)floorf(-255.0f * p.z / s - 255.0f + 0.5f);
            c = ColorRGBA32((UInt8)((c.r * f) >> 8), (UInt8)((c.g * f) >> 8), (UInt8)((c.b * f) >> 8), (UInt8)((c.a * f) >> 8));
        }
        const float L = p.x - s, R = p.x + s, B = p.y - s, T = p.y + s, z = p.z;
        // The centre lies a third of the size nearer to the camera than the rim, which makes a
        // shallow cone: size 3 at z -10 puts it at about -9.
        const HaloVertex centre = { p.x, p.y, p.z + 0.333f * s, c, 0.5f, 0.5f };
        const HaloVertex strip[kVerticesPerHalo] = {
            centre, centre, { L, p.y, z, c, 0.0f, 0.5f },
            centre, { L, B, z, c, 0.0f, 0.0f },
            centre, { p.x, B, z, c, 0.5f, 0.0f },
            centre, { R, B, z, c, 1.0f, 0.0f },
            centre, { R, p.y, z, c, 1.0f, 0.5f },
            centre, { R, T, z, c, 1.0f, 1.0f },
            centre, { p.x, T, z, c, 0.5f, 1.0f },
            centre, { L, T, z, c, 0.0f, 1.0f },
            centre, { L, p.y, z, c, 0.0f, 0.5f },
            centre, centre,
        };
        for (const HaloVertex& vertex : strip)
            *out++ = vertex;
        ++emitted;
    }
    // The chunk was taken for n halos but only the emitted vertices are handed back as used. This
    // must happen before the early return too, or the chunk would stay open.
    vbo.ReleaseChunk((uint32_t)(kVerticesPerHalo * emitted), 0);
    if (emitted == 0)
        return;

    // The vertices are already in camera space, so the view must be identity while they are drawn.
    // Other objects of the same stage follow, hence the restore.
    const Matrix4x4f savedView = device.GetViewMatrix();
    const Matrix4x4f savedWorld = device.GetWorldMatrix();
    device.SetViewMatrix(Matrix4x4f::identity);
    if (const ChannelAssigns* channels = material->SetPassWithShader(0, shader, 0))
        vbo.DrawChunk(*channels, 19 * emitted);
    device.SetViewMatrix(savedView);
    device.SetWorldMatrix(savedWorld);
}

HaloManager* GetHaloManager()
{
    // Gives null both when the slot is empty and when it holds another type, so callers have to
    // test the result.
    return dynamic_cast<HaloManager*>(GetManager(ManagerTable::kHaloManager));
}

void InstallHaloHooks()
{
    LightHaloFlareHooks& hooks = GetLightHaloFlareHooks();
    hooks.addHalo = &LightAddHalo;
    hooks.updateHalo = &LightUpdateHalo;
    hooks.deleteHalo = &LightDeleteHalo;
}
