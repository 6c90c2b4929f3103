/*
 * Holds freshly loaded objects in five groups and wakes them group by group, so that an object's
 * Awake finds the groups before it already awake. Add notes each object with its ID and the map's
 * generation; Awake uses the noted pointer while that generation stands and otherwise looks the
 * object up by ID.
 */
#include "Runtime/Persistence/LoadedObjectAwakeQueue.h"

#include <algorithm>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/InstanceIDLookup.h"
#include "Runtime/BaseClasses/PPtr.h"

namespace
{
// The position is the turn and the value the group, so group 4 wakes second, ahead of group 1.
const int kAwakeOrder[LoadedObjectAwakeQueue::kGroupCount] = { 0, 4, 1, 2, 3 };
} // namespace

LoadedObjectAwakeQueue::LoadedObjectAwakeQueue()
    : m_Generation(0), m_Count(0), m_ObjectsHeld(true)
{
    for (int i = 0; i < kGroupCount; i++)
        m_Groups[i].set_memory_label(kMemSerialization);
}

int LoadedObjectAwakeQueue::GroupOfClass(int classID)
{
    if (classID == ClassID(MonoBehaviour))
        return 3;
    if (classID == ClassID(TerrainData))
        return 2;
    if (classID == ClassID(Rigidbody))
        return 4;
    // Tested last, since the base-class test would also claim any class above that derives from
    // Component.
    if (classID == ClassID(GameObject) || Object::IsDerivedFromClassID(classID, ClassID(Component)))
        return 1;
    return 0;
}

void LoadedObjectAwakeQueue::Reserve(size_t count)
{
    // Each group gets room for the full count, because the split between the groups is not known
    // yet.
    for (int i = 0; i < kGroupCount; i++)
        m_Groups[i].reserve(count);
}

void LoadedObjectAwakeQueue::Add(Object& object)
{
    Item item;
    item.instanceID = object.GetInstanceID();
    item.classID = object.GetClassID();
    item.object = &object;
    const UInt32 generation = CurrentInstanceIDMapGeneration();
    // The first Add fixes the generation; if a later one sees another, the noted pointers may be
    // stale and none of them is used.
    if (m_Count++ == 0)
        m_Generation = generation;
    else if (generation != m_Generation)
        m_ObjectsHeld = false;
    m_Groups[GroupOfClass(item.classID)].push_back(item);
}

void LoadedObjectAwakeQueue::Awake(int awakeMode, bool sorted)
{
    // Counts are taken before anything is awakened; an awake that adds items does not see them.
    size_t counts[kGroupCount];
    for (int i = 0; i < kGroupCount; i++)
        counts[i] = m_Groups[i].size();
    for (int order = 0; order < kGroupCount; order++)
    {
        dynamic_array<Item>& group = m_Groups[kAwakeOrder[order]];
        size_t count = counts[kAwakeOrder[order]];
        const auto byID = [](const Item& a, const Item& b) { return a.instanceID < b.instanceID; };
        // A file's objects mostly arrive in ID order already.
        if (sorted && !std::is_sorted(group.begin(), group.begin() + count, byID))
            std::sort(group.begin(), group.begin() + count, byID);
        // The item is fetched from the group afresh on each turn, as an Awake that adds items can
        // move the storage.
        for (size_t i = 0; i < count; i++)
        {
            if (i + kObjectPrefetchDistance < count)
                __builtin_prefetch(group[i + kObjectPrefetchDistance].object);
            // An Awake that destroyed or replaced objects sends the rest through the full resolution.
            const Item& item = group[i];
            Object* object = m_ObjectsHeld && InstanceIDMapUnchangedSince(m_Generation) ? item.object : PPtr<Object>(item.instanceID).Resolve();
            if (object != NULL)
                object->AwakeAfterLoad(awakeMode);
        }
    }
}

void LoadedObjectAwakeQueue::AwakeInOrder(int awakeMode)
{
    Awake(awakeMode, true);
}

void LoadedObjectAwakeQueue::AwakeInInsertionOrder(int awakeMode)
{
    Awake(awakeMode, false);
}
