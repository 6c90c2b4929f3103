/*
 * Writes references, raw blocks and padding through the cached writer, whose position decides how
 * much padding is needed.
 */
#include "Runtime/Serialize/TransferFunctions/StreamedBinaryWrite.h"

#include "Runtime/Serialize/PersistentManagerHooks.h"

void StreamWriteTransfer::TransferPPtr(SInt32& instanceID)
{
    // Without the serialized-file flag, the instance ID itself goes in the first slot and 0 in the
    // second, which is how StreamReadTransfer takes it back.
    SInt32 fileID = instanceID;
    SInt32 pathID = 0;
    if (m_Flags & kReadWriteFromSerializedFile)
    {
        int localFileID = 0;
        int localPathID = 0;
        InstanceIDToLocalID(instanceID, localFileID, localPathID);
        fileID = localFileID;
        pathID = localPathID;
    }
    m_Cache.Write(fileID);
    m_Cache.Write(pathID);
}

void StreamWriteTransfer::TransferTypelessSize(SInt32& size, const char*, TransferMetaFlags)
{
    m_Cache.Write(size);
}

void StreamWriteTransfer::TransferTypelessBytes(SInt32 size, const void* data, TransferMetaFlags)
{
    if (size > 0 && data != NULL)
        m_Cache.Write(data, (size_t)size);
    else
    {
        // The size is already in the stream: keep the block that long.
        const UInt8 zero = 0;
        // A negative size writes nothing, as the loop does not run.
        for (SInt32 i = 0; i < size; i++)
            m_Cache.Write(zero);
    }
    Align();
}

void StreamWriteTransfer::Align()
{
    size_t position = m_Cache.GetPosition();
    // Position 13 rounds up to 16, so three zeros follow; 16 stays 16.
    size_t aligned = (position + 3) & ~(size_t)3;
    const UInt8 zero = 0;
    for (; position < aligned; position++)
        m_Cache.Write(zero);
}
