#pragma once

#include <stddef.h>

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/BaseClasses/RegisteredObjectTable.h"
#include "Runtime/Utilities/BaseTypes.h"

class Object;

// Objects that arrive together, awakened only once all of them exist: assets first, then
// rigid bodies, game objects and components, terrain data, and script behaviours last.
class LoadedObjectAwakeQueue
{
public:
    struct Item
    {
        SInt32 instanceID;
        SInt32 classID;
        Object* object;
    };
    enum { kGroupCount = 5 };

    LoadedObjectAwakeQueue();

    void Reserve(size_t count);
    // The object must be the one the instance-ID map holds under its ID.
    void Add(Object& object);
    // For objects added while not every one of them is the map's: they are found by ID.
    void ForgetObjects() { m_ObjectsHeld = false; }
    // Each group sorted by instance ID just before it is awakened.
    void AwakeInOrder(int awakeMode);
    void AwakeInInsertionOrder(int awakeMode);

    const dynamic_array<Item>& GetGroup(int group) const { return m_Groups[group]; }
    // Published for as long as the queue lives, through the checks and the Awake calls.
    RegisteredObjectTable& GetRegisteredObjects() { return m_Registered; }
    static int GroupOfClass(int classID);

private:
    void Awake(int awakeMode, bool sorted);

    dynamic_array<Item> m_Groups[kGroupCount];
    RegisteredObjectTable m_Registered;
    // The map's generation at the first Add: while it stands, the items' objects are the map's.
    UInt32 m_Generation;
    size_t m_Count;
    bool m_ObjectsHeld;
};
