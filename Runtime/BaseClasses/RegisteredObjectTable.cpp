#include "Runtime/BaseClasses/RegisteredObjectTable.h"

#include <algorithm>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/InstanceIDLookup.h"
#include "Runtime/Threads/Thread.h"

const RegisteredObjectTable* RegisteredObjectTable::s_Published = NULL;

namespace
{
// The map never holds these IDs: 0, and its empty and deleted keys.
bool IsRegistrableID(SInt32 instanceID)
{
    return instanceID != 0 && instanceID != -1 && instanceID != -2;
}
} // namespace

void RegisteredObjectTable::Publish(Object* const* objects, size_t count, UInt32 generation, const SInt32* instanceIDs)
{
    Withdraw();
    m_Objects.clear();
    // Only the main thread reads a published table.
    if (!Thread::IsCurrentThread(Thread::mainThreadId) || !InstanceIDMapUnchangedSince(generation))
        return;
    SInt32 lowest = 0, highest = 0;
    bool any = false;
    for (size_t i = 0; i < count; i++)
    {
        const SInt32 id = instanceIDs != NULL ? instanceIDs[i] : objects[i]->GetInstanceID();
        if (!IsRegistrableID(id))
            continue;
        lowest = any ? std::min(lowest, id) : id;
        highest = any ? std::max(highest, id) : id;
        any = true;
    }
    // A file's IDs step by two; a table much larger than the batch is not worth its memory.
    const size_t slots = any ? (size_t)(((UInt32)highest - (UInt32)lowest) >> 1) + 1 : 0;
    if (slots == 0 || slots > 2 * count + 64)
        return;
    m_First = lowest;
    m_Generation = generation;
    m_Objects.assign(slots, NULL);
    for (size_t i = 0; i < count; i++)
    {
        const SInt32 id = instanceIDs != NULL ? instanceIDs[i] : objects[i]->GetInstanceID();
        const UInt32 offset = (UInt32)id - (UInt32)lowest;
        if (IsRegistrableID(id) && (offset & 1) == 0)
            m_Objects[offset >> 1] = objects[i];
    }
    s_Published = this;
}

void RegisteredObjectTable::Withdraw()
{
    if (s_Published == this)
        s_Published = NULL;
}
