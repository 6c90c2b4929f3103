#include "Runtime/Serialize/Remapper.h"

#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Blocks big enough for one node of either map.
const int kRemapperNodeSize = 64;
const int kRemapperBubbleSize = 0x4000;
// The largest even instance ID.
const SInt64 kLargestInstanceID = 0x7FFFFFFE;
} // namespace

Remapper::Remapper()
    : m_Pool(false, "Remapper pool", kRemapperNodeSize, kRemapperBubbleSize, kMemSerialization),
      m_SerializedObjectToInstanceID(std::less<FileObjectID>(), MemoryPoolAllocator<std::pair<const FileObjectID, SInt32> >(m_Pool, kMemSerialization)),
      m_InstanceIDToSerializedObject(std::less<SInt32>(), MemoryPoolAllocator<std::pair<const SInt32, FileObjectID> >(m_Pool, kMemSerialization)),
      m_HighestInstanceID(0), m_FirstReservedID(0), m_LastReservedID(0), m_ReservedFile(-1)
{
}

SInt32 Remapper::GetOrAssignInstanceID(SInt32 fileIndex, SInt32 pathID)
{
    if (fileIndex == -1)
        return 0;
    if (m_ReservedFile != -1 && fileIndex == m_ReservedFile && pathID >= 0)
    {
        SInt64 id = (SInt64)m_FirstReservedID + 2 * (SInt64)pathID;
        // A path ID beyond the range would name an ID that is handed out later to another object.
        if (id <= m_LastReservedID)
            return (SInt32)id;
    }

    FileObjectID location(fileIndex, pathID);
    SerializedObjectToInstanceIDMap::const_iterator found = m_SerializedObjectToInstanceID.find(location);
    if (found != m_SerializedObjectToInstanceID.end())
        return found->second;
    // Wrapping around would hand out run-time (negative) IDs.
    if (m_HighestInstanceID > kLargestInstanceID - 2)
    {
        ErrorString("No instance IDs are left for objects loaded from files.");
        return 0;
    }
    m_HighestInstanceID += 2;
    m_SerializedObjectToInstanceID.insert(std::make_pair(location, m_HighestInstanceID));
    m_InstanceIDToSerializedObject.insert(std::make_pair(m_HighestInstanceID, location));
    return m_HighestInstanceID;
}

bool Remapper::IsInReservedRange(SInt32 instanceID) const
{
    return m_ReservedFile != -1 && instanceID >= m_FirstReservedID && instanceID <= m_LastReservedID;
}

bool Remapper::FindFileObject(SInt32 instanceID, FileObjectID& location) const
{
    if (IsInReservedRange(instanceID))
    {
        location = FileObjectID(m_ReservedFile, (instanceID - m_FirstReservedID) / 2);
        return true;
    }
    InstanceIDToSerializedObjectMap::const_iterator found = m_InstanceIDToSerializedObject.find(instanceID);
    if (found == m_InstanceIDToSerializedObject.end())
    {
        location = FileObjectID(-1, 0);
        return false;
    }
    location = found->second;
    return true;
}

bool Remapper::ReserveRange(SInt32 fileIndex, SInt32 largestPathID, SInt32& firstInstanceID)
{
    SInt64 largest = largestPathID > 0 ? largestPathID : 0;
    SInt64 first = (SInt64)m_HighestInstanceID + 2;
    SInt64 last = first + 2 * largest;
    if (last > kLargestInstanceID)
        return false;
    m_ReservedFile = fileIndex;
    m_FirstReservedID = (SInt32)first;
    m_LastReservedID = (SInt32)last;
    m_HighestInstanceID = (SInt32)last;
    firstInstanceID = (SInt32)first;
    return true;
}

void Remapper::ClearReservedRange()
{
    m_FirstReservedID = 0;
    m_LastReservedID = 0;
    m_ReservedFile = -1;
}

void Remapper::Remove(SInt32 instanceID)
{
    InstanceIDToSerializedObjectMap::iterator found = m_InstanceIDToSerializedObject.find(instanceID);
    if (found == m_InstanceIDToSerializedObject.end())
        return;
    m_SerializedObjectToInstanceID.erase(found->second);
    m_InstanceIDToSerializedObject.erase(found);
}

void Remapper::RemoveFile(SInt32 fileIndex)
{
    SerializedObjectToInstanceIDMap::iterator begin = m_SerializedObjectToInstanceID.lower_bound(FileObjectID(fileIndex, INT32_MIN));
    SerializedObjectToInstanceIDMap::iterator i = begin;
    for (; i != m_SerializedObjectToInstanceID.end() && i->first.serializedFileIndex == fileIndex; ++i)
        m_InstanceIDToSerializedObject.erase(i->second);
    m_SerializedObjectToInstanceID.erase(begin, i);
}

void Remapper::GetInstanceIDsOfFile(SInt32 fileIndex, std::vector<SInt32>& instanceIDs) const
{
    SerializedObjectToInstanceIDMap::const_iterator i = m_SerializedObjectToInstanceID.lower_bound(FileObjectID(fileIndex, INT32_MIN));
    for (; i != m_SerializedObjectToInstanceID.end() && i->first.serializedFileIndex == fileIndex; ++i)
        instanceIDs.push_back(i->second);
}

void Remapper::ReserveLowInstanceIDs(SInt32 minimum)
{
    if (m_HighestInstanceID < minimum)
        m_HighestInstanceID = minimum;
}
