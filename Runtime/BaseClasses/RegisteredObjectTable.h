#pragma once

#include <stddef.h>
#include <vector>

#include "Runtime/Utilities/BaseTypes.h"

class Object;

// The objects of a batch just registered, by instance ID. While the table is published and the
// instance-ID map unchanged since the batch registered, the main thread's look-ups of these IDs
// read it instead of the map (the same answers), so that a pass over many fresh objects does not
// miss on the map for each. One table is published at a time.
class RegisteredObjectTable
{
public:
    RegisteredObjectTable() : m_First(0), m_Generation(0) {}
    ~RegisteredObjectTable() { Withdraw(); }
    RegisteredObjectTable(const RegisteredObjectTable&) = delete;
    RegisteredObjectTable& operator=(const RegisteredObjectTable&) = delete;

    // The objects were registered with the map taken at generation; nothing is published when
    // the map changed since or the IDs lie too far apart for a table. A caller that holds the
    // objects' IDs passes them, so that the objects' memory is not read.
    void Publish(Object* const* objects, size_t count, UInt32 generation, const SInt32* instanceIDs = NULL);
    void Withdraw();

    // Null for an ID outside the batch.
    Object* Find(SInt32 instanceID) const
    {
        const UInt32 offset = (UInt32)instanceID - (UInt32)m_First;
        if ((offset & 1) != 0 || (offset >> 1) >= m_Objects.size())
            return NULL;
        return m_Objects[offset >> 1];
    }
    UInt32 GetGeneration() const { return m_Generation; }

    static const RegisteredObjectTable* s_Published;

private:
    SInt32 m_First;
    UInt32 m_Generation;
    std::vector<Object*> m_Objects;
};
