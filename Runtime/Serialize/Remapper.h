#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Runtime/Allocator/MemoryPool.h"
#include "Runtime/Serialize/MemoryPoolAllocator.h"
#include "Runtime/Utilities/BaseTypes.h"

// An object's place in the files the persistent manager knows: (file index, path ID).
struct FileObjectID
{
    FileObjectID() : serializedFileIndex(-1), pathID(0) {}
    FileObjectID(SInt32 fileIndex, SInt32 id) : serializedFileIndex(fileIndex), pathID(id) {}

    bool operator<(const FileObjectID& other) const
    {
        if (serializedFileIndex != other.serializedFileIndex)
            return serializedFileIndex < other.serializedFileIndex;
        return pathID < other.pathID;
    }
    bool operator==(const FileObjectID& other) const
    {
        return serializedFileIndex == other.serializedFileIndex && pathID == other.pathID;
    }

    SInt32 serializedFileIndex;
    SInt32 pathID;
};

// Maps file locations to instance IDs and back. IDs are even, positive and never reused; a
// whole-file load takes its IDs from one reserved range without map entries.
class Remapper
{
public:
    Remapper();
    Remapper(const Remapper&) = delete;
    Remapper& operator=(const Remapper&) = delete;

    // 0 for file index -1, and (after an error) when no instance IDs are left.
    SInt32 GetOrAssignInstanceID(SInt32 fileIndex, SInt32 pathID);
    bool FindFileObject(SInt32 instanceID, FileObjectID& location) const;
    bool IsInReservedRange(SInt32 instanceID) const;
    bool HasReservedRange() const { return m_ReservedFile != -1; }

    // Reserves first = highest + 2 up to first + 2 x largest path ID for the file; false (and
    // nothing reserved) when that range passes the largest instance ID.
    bool ReserveRange(SInt32 fileIndex, SInt32 largestPathID, SInt32& firstInstanceID);
    void ClearReservedRange();

    // Removes the instance ID's map entries.
    void Remove(SInt32 instanceID);
    void RemoveFile(SInt32 fileIndex);
    void GetInstanceIDsOfFile(SInt32 fileIndex, std::vector<SInt32>& instanceIDs) const;

    // The next assigned ID is at least minimum + 2.
    void ReserveLowInstanceIDs(SInt32 minimum);
    SInt32 GetHighestInstanceID() const { return m_HighestInstanceID; }
    size_t GetMappedCount() const { return m_InstanceIDToSerializedObject.size(); }

private:
    typedef std::map<FileObjectID, SInt32, std::less<FileObjectID>, MemoryPoolAllocator<std::pair<const FileObjectID, SInt32> > > SerializedObjectToInstanceIDMap;
    typedef std::map<SInt32, FileObjectID, std::less<SInt32>, MemoryPoolAllocator<std::pair<const SInt32, FileObjectID> > > InstanceIDToSerializedObjectMap;

    MemoryPool m_Pool;
    SerializedObjectToInstanceIDMap m_SerializedObjectToInstanceID;
    InstanceIDToSerializedObjectMap m_InstanceIDToSerializedObject;
    SInt32 m_HighestInstanceID;
    SInt32 m_FirstReservedID;
    SInt32 m_LastReservedID;
    SInt32 m_ReservedFile;
};
