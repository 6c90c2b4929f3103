/*
 * Sets up the engine state that shader asset tests need and builds tracked shaders and materials
 * for them. Class registration happens once per process, while the name mapper is new for each
 * test. Objects passed through Track are remembered by ID and destroyed in TearDown before the
 * mapper's slot is cleared.
 */
#include "Tests/Runtime/Shaders/Assets/ShaderAssetTestSupport.h"

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/ScriptMapper.h"
#include "Runtime/Shaders/Assets/ShaderAssets.h"
#include "Tests/Runtime/Shaders/ShaderTestSupport.h"

void ShaderAssetTest::SetUp()
{
    static bool s_Registered = false;
    // SetUp runs before every test, but classes, manager table and hooks are global, so they are
    // set up once.
    if (!s_Registered)
    {
        s_Registered = true;
        RegisterShaderAssetClasses();
        RegisterAllClasses();
        Object::InitializeAllClasses();
        InitializeManagerTable();
        InstallShaderAssetHooks();
    }
    static ShaderRecordingDevice* s_Device = new ShaderRecordingDevice();
    m_Device = s_Device;
    SetGfxDevice(m_Device);
    m_Mapper = static_cast<ScriptMapper*>(Track(Object::CreateObjectByClassID(ScriptMapper::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    SetManager(ManagerTable::kScriptMapper, m_Mapper);
}

void ShaderAssetTest::TearDown()
{
    // Reverse order destroys the mapper last, as it was made first, so shaders can still leave its
    // map.
    for (auto i = m_Made.rbegin(); i != m_Made.rend(); ++i)
    {
        // A test may already have destroyed the object; its ID then finds nothing and is skipped,
        // where a stored pointer would dangle.
        if (Object* object = InstanceIDToObject(*i))
            DestroySingleObject(object);
    }
    SetManager(ManagerTable::kScriptMapper, nullptr);
    SetGfxDevice(nullptr);
}

Object* ShaderAssetTest::Track(Object* object)
{
    if (object != nullptr)
        m_Made.push_back(object->GetInstanceID());
    return object;
}

Shader* ShaderAssetTest::MakeUnparsedShader(const std::string& text, int hideFlags)
{
    Shader* shader = static_cast<Shader*>(Track(Object::CreateObjectByClassID(Shader::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    shader->AssignScriptText(ScriptText(text));
    shader->SetHideFlags(hideFlags);
    // Stops short of AwakeAfterLoad, so the text stays unparsed until a test wakes the shader or a
    // lookup needs it.
    shader->ThreadAwake();
    return shader;
}

Shader* ShaderAssetTest::MakeShader(const std::string& text, int hideFlags)
{
    Shader* shader = MakeUnparsedShader(text, hideFlags);
    shader->AwakeAfterLoad(kDidLoadFromDisk);
    return shader;
}

Vorna::Material* ShaderAssetTest::MakeMaterial(Shader* shader)
{
    Vorna::Material* material = static_cast<Vorna::Material*>(
        Track(Object::CreateObjectByClassID(Vorna::Material::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    material->Reset();
    // With null, SetShader is not called at all, which leaves the material to fall back to the
    // default shader.
    if (shader != nullptr)
        material->SetShader(shader);
    return material;
}

TextAsset::ScriptString ScriptText(const std::string& text)
{
    return TextAsset::ScriptString(text.data(), text.size(), stl_allocator<char>(kMemTextAsset));
}
