/*
 * Gives the camera tests a small working engine: registered classes, a device that records calls,
 * and the managers that a camera depends on. SetUp installs these in process-wide slots, the
 * helpers create objects on top of them, and TearDown destroys the objects before it empties the
 * slots. Objects pass through Track, which keeps instance IDs instead of pointers, so a test may
 * destroy its own objects early.
 */
#include "Tests/Runtime/Camera/CameraTestSupport.h"

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CameraSetup.h"
#include "Runtime/Camera/Lighting/LightingClasses.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/Renderers/RendererRegistration.h"
#include "Runtime/Graphics/CubemapTexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/Texture3D.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Shaders/Assets/ShaderAssets.h"
#include "Runtime/Shaders/ShaderSystem.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Lives at file scope because the log hook is a plain function with no context argument; SetUp
// empties it so that messages do not leak from one test into the next.
std::vector<std::string> s_Logged;

void RecordLog(const std::string& message, std::string&, std::string&, int, std::string&, int&, int, int)
{
    s_Logged.push_back(message);
}
} // namespace

void CameraRecordingDevice::Clear(uint32_t flags, const float color[4], float, int)
{
    ClearCall call;
    call.flags = flags;
    for (int i = 0; i < 4; ++i)
        call.color[i] = color[i];
    // The scissor is read at the moment of the clear, since later calls may change it before a
    // test looks at the record.
    GetScissorRect(call.scissor);
    clears.push_back(call);
}

void CameraRecordingDevice::SetAmbient(const float value[4])
{
    for (int i = 0; i < 4; ++i)
        ambient[i] = value[i];
}

void CameraRecordingDevice::ImmediateBegin(GfxPrimitiveType type)
{
    ++immediateBegins;
    // Counts first, then forwards, so the null device still sees the begin of the primitive.
    NullGfxDevice::ImmediateBegin(type);
}

TextureCombinersHandle CameraRecordingDevice::CreateTextureCombiners(int, const TextureStage*, const Lumaform::PropertySheet*, bool, bool)
{
    // The address of this static merely serves as a non-null handle, which marks the combiners as
    // created; its value is not used here.
    static int s_Combiners;
    return TextureCombinersHandle(&s_Combiners);
}

void RegisterCameraTestClasses()
{
    // Class registration is global to the process, while SetUp runs for each test, so later calls
    // must return early.
    static bool s_Registered = false;
    if (s_Registered)
        return;
    s_Registered = true;
    // The registration functions are set before RegisterAllClasses and InitializeAllClasses run; a
    // class added to this list belongs above those calls.
    SetClassRegistrationFunction(Mesh::GetClassIDStatic(), &RegisterClass_Mesh, &Mesh::RegisterClassRecord);
    SetClassRegistrationFunction(Texture::GetClassIDStatic(), &RegisterClass_Texture, &Texture::RegisterClassRecord);
    SetClassRegistrationFunction(Texture2D::GetClassIDStatic(), &RegisterClass_Texture2D, &Texture2D::RegisterClassRecord);
    SetClassRegistrationFunction(Cubemap::GetClassIDStatic(), &RegisterClass_Cubemap, &Cubemap::RegisterClassRecord);
    SetClassRegistrationFunction(Texture3D::GetClassIDStatic(), &RegisterClass_Texture3D, &Texture3D::RegisterClassRecord);
    RegisterShaderAssetClasses();
    RegisterRendererClasses();
    RegisterLightingClasses();
    RegisterCameraClasses();
    RegisterAllClasses();
    Object::InitializeAllClasses();
    Vorna::GameObject::InitializeMessageIdentifiers();
    InitializeManagerTable();
    Object::CallPostInitializeClasses();
    Vorna::GameObject::InitializeMessageHandlers();
    InstallShaderAssetHooks();
    InstallCameraHooks();
}

void CameraTest::SetUp()
{
    RegisterCameraTestClasses();
    s_Logged.clear();
    SetLogMessageHook(&RecordLog);
    // The device is installed before the shader system starts and before any object is created.
    SetGfxDevice(&m_Device);
    InitShaderSystem();
    m_Manager = static_cast<RenderManager*>(Track(Object::CreateObjectByClassID(RenderManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    SetManager(ManagerTable::kRenderManager, m_Manager);
    m_Settings = static_cast<RenderSettings*>(Track(Object::CreateObjectByClassID(RenderSettings::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    SetManager(ManagerTable::kRenderSettings, m_Settings);
    // Goes through m_Manager, so the render manager must exist by now.
    SetWindow(128, 128);
}

void CameraTest::TearDown()
{
    // Walks backwards so that later objects, which may refer to earlier ones, go first. An ID
    // whose object is already gone looks up as null and is skipped.
    for (auto i = m_Made.rbegin(); i != m_Made.rend(); ++i)
    {
        if (Object* object = InstanceIDToObject(*i))
        {
            // Game objects take a different destruction call from single objects such as
            // materials, shaders and managers.
            if (Vorna::GameObject* gameObject = dynamic_cast<Vorna::GameObject*>(object))
                DestroyObjectImmediate(gameObject);
            else
                DestroySingleObject(object);
        }
    }
    SetManager(ManagerTable::kRenderManager, nullptr);
    SetManager(ManagerTable::kRenderSettings, nullptr);
    SetManager(ManagerTable::kTimeManager, nullptr);
    SetLogMessageHook(nullptr);
    // The device is a member of the fixture, so the global pointer must be dropped before the
    // fixture dies, but after the objects above were destroyed.
    SetGfxDevice(nullptr);
}

Object* CameraTest::Track(Object* object)
{
    // Null is passed through unrecorded, so a creation call can be wrapped directly.
    if (object != nullptr)
        m_Made.push_back(object->GetInstanceID());
    return object;
}

Camera* CameraTest::MakeCamera(const char* name)
{
    // The component list ends with a null pointer, which has to stay last.
    static const char* const kComponents[] = { "Transform", "Camera", nullptr };
    Vorna::GameObject* gameObject = CreateGameObject(name, kComponents);
    Track(gameObject);
    return gameObject->QueryComponent<Camera>();
}

Shader* CameraTest::MakeShader(const std::string& text)
{
    Shader* shader = static_cast<Shader*>(Track(Object::CreateObjectByClassID(Shader::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    shader->AssignScriptText(TextAsset::ScriptString(text.data(), text.size(), stl_allocator<char>(kMemTextAsset)));
    // Follows the load sequence by hand: the text is assigned first, then the threaded awake runs,
    // then the main awake as if read from disk.
    shader->ThreadAwake();
    shader->AwakeAfterLoad(kDidLoadFromDisk);
    return shader;
}

Vorna::Material* CameraTest::MakeMaterial(Shader* shader)
{
    Vorna::Material* material = static_cast<Vorna::Material*>(
        Track(Object::CreateObjectByClassID(Vorna::Material::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    material->Reset();
    // With a null shader the material stays as Reset left it, which suits tests that need just
    // some material.
    if (shader != nullptr)
        material->SetShader(shader);
    return material;
}

void CameraTest::SetWindow(float width, float height)
{
    m_Manager->SetWindowRect(Rectf(0, 0, width, height));
}

std::vector<std::string>& CameraTest::Logged()
{
    return s_Logged;
}
