/*
 * Ties the height grid, texture layers, details and trees into one asset and tells the game
 * objects using it when something changes. Loading reads and checks the records, ThreadAwake
 * prepares the base map and detail atlas, and AwakeAfterLoad finishes the textures, tree records
 * and physics height field. Users are kept as instance IDs and looked up again for each message.
 */
#include "Runtime/Terrain/TerrainData.h"

#include <type_traits>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

using Vorna::GameObject;

template<class TransferFunction>
void TerrainData::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_SplatDatabase, "m_SplatDatabase", kHideInEditorMask);
    transfer.Transfer(m_DetailDatabase, "m_DetailDatabase", kHideInEditorMask);
    transfer.Transfer(m_Heightmap, "m_Heightmap", kHideInEditorMask);
    // Runs only in the read instantiation, once all three records are in; writing, type trees and
    // reference remapping leave them as they are.
    if constexpr (std::is_same<TransferFunction, StreamReadTransfer>::value)
        ValidateLoadedRecords();
}

IMPLEMENT_OBJECT_SERIALIZE(TerrainData)
IMPLEMENT_CLASS(TerrainData)

TerrainData::TerrainData(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_SplatDatabase(this), m_TreeDatabase(this), m_DetailDatabase(this, &m_TreeDatabase), m_Heightmap(this)
{
}

TerrainData::~TerrainData()
{
    // Sent while the members still exist, so a terrain collider can release its shape before the
    // heightmap it reads is destroyed.
    UpdateUsers(kTerrainWillBeDestroyed);
    m_Users.clear();
}

void TerrainData::ValidateLoadedRecords()
{
    if (!m_Heightmap.ValidateLoaded())
        LogMessageString(std::string("Terrain asset '") + GetName() + "' has a corrupt heightmap; it is loaded empty", 0, __FILE__, __LINE__, kError, GetInstanceID());
    if (!m_DetailDatabase.ValidateLoaded())
        LogMessageString(std::string("Terrain asset '") + GetName() + "' has corrupt detail patches; they are loaded empty", 0, __FILE__, __LINE__, kError, GetInstanceID());
}

void TerrainData::ThreadAwake()
{
    // False leaves out the upload, which AwakeAfterLoad does through UploadBasemap after a
    // threaded load.
    m_SplatDatabase.RegenerateBasemap(false);
    m_DetailDatabase.SetPrototypesDirty();
    m_DetailDatabase.PreparePreloadedAtlas();
}

void TerrainData::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    m_SplatDatabase.CreateMissingAlphamaps(awakeMode);
    m_DetailDatabase.SetPrototypesDirty();
    if (awakeMode & kDidLoadThreaded)
        m_DetailDatabase.RefreshPrototypesIfDirty();
    m_TreeDatabase.RefreshPrototypes();
    UpdateUsers(kTerrainPrototypesChanged);
    m_Heightmap.RebuildKitHeightField();
    if (awakeMode & kDidLoadThreaded)
        m_SplatDatabase.UploadBasemap();
    else
        m_SplatDatabase.RecalculateBasemapIfDirty();
}

void TerrainData::UpdateUsers(int flags)
{
    // A receiver may add or remove users: walk a copy.
    const std::set<SInt32> users = m_Users;
    for (SInt32 instanceID : users)
    {
        Object* object = InstanceIDToObject(instanceID);
        // An ID whose object is gone or is no game object is passed over but stays in the set.
        if (object == NULL || object->GetClassID() != GameObject::GetClassIDStatic())
            continue;
        static_cast<GameObject*>(object)->SendMessage(kTerrainChanged, flags, kMessageParameterInt);
    }
}

void TerrainData::AddUser(GameObject* user)
{
    // A null user is stored as ID 0, and RemoveUser and HasUser map null the same way.
    m_Users.insert(user != NULL ? user->GetInstanceID() : 0);
}

int TerrainData::RemoveUser(GameObject* user)
{
    return (int)m_Users.erase(user != NULL ? user->GetInstanceID() : 0);
}

bool TerrainData::HasUser(GameObject* user) const
{
    return m_Users.count(user != NULL ? user->GetInstanceID() : 0) != 0;
}
