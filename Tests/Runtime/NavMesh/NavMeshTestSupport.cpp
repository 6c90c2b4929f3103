/*
 * Runs the shared fixture for the navigation tests and builds the small grid tile sets they load.
 * SetUp registers the classes once, hooks the log and installs fresh layers and settings as
 * managers. The Make functions note the instance ID of what they create in m_Made, and TearDown
 * destroys those objects from the list. Log messages go to one file-wide vector, which the hook
 * fills and the counting methods read.
 */
#include "Tests/Runtime/NavMesh/NavMeshTestSupport.h"

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/NavMesh/NavMesh.h"
#include "Runtime/NavMesh/NavMeshAgent.h"
#include "Runtime/NavMesh/NavMeshClasses.h"
#include "Runtime/NavMesh/NavMeshLayers.h"
#include "Runtime/NavMesh/NavMeshSettings.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
std::vector<std::string> s_NavigationLog;

// The hook is a plain function pointer without a fixture argument, which is why the log is a
// file-level vector and not a member.
void RecordNavigationLog(const std::string& message, std::string&, std::string&, int, std::string&, int&, int, int)
{
    s_NavigationLog.push_back(message);
}

void RegisterNavigationTestClasses()
{
    // The flag lives as long as the process, so registration runs for the first test only. The
    // navigation classes are registered before InitializeAllClasses runs over what has been
    // registered.
    static bool s_Registered = false;
    if (s_Registered)
        return;
    s_Registered = true;
    RegisterNavMeshClasses();
    RegisterAllClasses();
    Object::InitializeAllClasses();
    Vorna::GameObject::InitializeMessageIdentifiers();
    InitializeManagerTable();
    Object::CallPostInitializeClasses();
    Vorna::GameObject::InitializeMessageHandlers();
}
} // namespace

NavMeshParams GridParams(const NavMeshGridTile& tile, float cellSize)
{
    NavMeshParams params;
    params.origin[0] = params.origin[1] = params.origin[2] = 0.0f;
    // The tile size follows from the cells: the 40 x 4 strip at 1 m gives 40 by 4 m.
    params.tileWidth = cellSize * (float)tile.cellsX;
    params.tileHeight = cellSize * (float)tile.cellsZ;
    params.maxTiles = 4;
    params.maxPolys = 1024;
    return params;
}

std::vector<unsigned char> GridTileSet(const NavMeshGridTile& tile, float cellSize)
{
    const NavMeshParams params = GridParams(tile, cellSize);
    NavMeshTileEntries entries;
    // The same params go into the tile reference, the tile and the enclosing set, so the three
    // agree on the tile size and limits.
    entries.push_back(std::make_pair(NavMeshGridTileRef(params, 1, 0), WriteNavMeshGridTile(params, tile)));
    return WriteNavMeshTileSet(params, entries);
}

NavMeshGridTile StripTile()
{
    NavMeshGridTile tile;
    tile.cellsX = 40;
    tile.cellsZ = 4;
    tile.portalDirs = 0;
    return tile;
}

void NavigationTest::SetUp()
{
    RegisterNavigationTestClasses();
    // Emptied before the hook is set, so counts start at zero in every test.
    s_NavigationLog.clear();
    SetLogMessageHook(&RecordNavigationLog);
    m_Layers = static_cast<NavMeshLayers*>(Object::CreateObjectByClassID(NavMeshLayers::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    m_Layers->Reset();
    SetManager(ManagerTable::kNavMeshLayers, m_Layers);
    m_Made.push_back(m_Layers->GetInstanceID());
    m_Settings = static_cast<NavMeshSettings*>(Object::CreateObjectByClassID(NavMeshSettings::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    SetManager(ManagerTable::kNavMeshSettings, m_Settings);
    m_Made.push_back(m_Settings->GetInstanceID());
}

void NavigationTest::TearDown()
{
    // Detaches the mesh from the level while the settings and the mesh still exist; the loop below
    // destroys both.
    LoadLevel(nullptr);
    // Newest first, so game objects and meshes go before the settings and layers that SetUp made.
    // IDs are kept instead of pointers, so an object that is already gone can be looked up and
    // skipped.
    for (auto i = m_Made.rbegin(); i != m_Made.rend(); ++i)
    {
        if (Object* object = InstanceIDToObject(*i))
        {
            if (Vorna::GameObject* gameObject = dynamic_cast<Vorna::GameObject*>(object))
                DestroyObjectImmediate(gameObject);
            else
                DestroySingleObject(object);
        }
    }
    m_Made.clear();
    SetManager(ManagerTable::kNavMeshLayers, nullptr);
    SetManager(ManagerTable::kNavMeshSettings, nullptr);
    SetLogMessageHook(nullptr);
}

NavMesh* NavigationTest::MakeNavMesh(const std::vector<unsigned char>& bytes)
{
    NavMesh* mesh = static_cast<NavMesh*>(Object::CreateObjectByClassID(NavMesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    // The bytes must be set before the awake call, because tests read GetMesh and GetQuery as soon
    // as this returns. Empty bytes are allowed and give a mesh object without a runtime mesh.
    mesh->SetMeshData(bytes.data(), bytes.size());
    mesh->AwakeAfterLoad(kDidLoadFromDisk);
    m_Made.push_back(mesh->GetInstanceID());
    return mesh;
}

void NavigationTest::LoadLevel(NavMesh* mesh)
{
    // TearDown calls this unconditionally, and m_Settings is null until SetUp has created it.
    if (m_Settings == nullptr)
        return;
    m_Settings->SetNavMesh(mesh);
    m_Settings->AwakeAfterLoad(kDidLoadFromDisk);
}

Vorna::GameObject* NavigationTest::MakeObject(const Vector3f& position, bool withAgent)
{
    // The list of component names ends with NULL.
    const char* const names[] = { "Transform", NULL };
    Vorna::GameObject* gameObject = CreateGameObject("Agent", names);
    m_Made.push_back(gameObject->GetInstanceID());
    gameObject->QueryComponent<Transform>()->SetPosition(position);
    if (withAgent)
        AddComponent(*gameObject, NavMeshAgent::GetClassIDStatic());
    return gameObject;
}

NavMeshAgent* NavigationTest::AgentOf(Vorna::GameObject* gameObject)
{
    return gameObject->QueryComponent<NavMeshAgent>();
}

bool NavigationTest::Logged(const std::string& message) const
{
    return CountLogged(message) > 0;
}

int NavigationTest::CountLogged(const std::string& message) const
{
    int count = 0;
    // Compares whole messages, so a longer message that merely contains the text is not counted.
    for (const std::string& logged : s_NavigationLog)
        count += logged == message ? 1 : 0;
    return count;
}

void NavigationTest::ClearLog()
{
    s_NavigationLog.clear();
}
