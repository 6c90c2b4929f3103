/*
 * Reads references, raw blocks, array sizes and resource image ranges from the cached reader,
 * which holds the position that every step advances. An array comes either from the stream itself
 * or, while an active image is set, from that image, with only a size and an offset in the stream.
 * Reading such an array clears the active image, so the selection holds for one array.
 */
#include "Runtime/Serialize/TransferFunctions/StreamedBinaryRead.h"

#include "Runtime/Serialize/PersistentManagerHooks.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Utilities/LogAssert.h"

StreamReadTransfer::StreamReadTransfer() : m_ActiveResourceImage(NULL)
{
    m_ResourceImages[0] = m_ResourceImages[1] = m_ResourceImages[2] = NULL;
}

void StreamReadTransfer::SetResourceImages(ResourceImage* gpu, ResourceImage* normal, ResourceImage* streamed)
{
    m_ResourceImages[kResourceImageGroupGPU] = gpu;
    m_ResourceImages[kResourceImageGroupDefault] = normal;
    m_ResourceImages[kResourceImageGroupStreamed] = streamed;
}

ResourceImage* StreamReadTransfer::GetResourceImage(int group) const
{
    if (group < 0 || group >= kResourceImageGroupCount)
        return NULL;
    return m_ResourceImages[group];
}

void StreamReadTransfer::TransferPPtr(SInt32& instanceID)
{
    SInt32 fileID = 0;
    SInt32 pathID = 0;
    // Both numbers are read in either mode, since the stream holds both; skipping one would shift
    // all later fields.
    m_Cache.Read(fileID);
    m_Cache.Read(pathID);
    if (m_Flags & kReadWriteFromSerializedFile)
        instanceID = LocalIDToInstanceID(fileID, pathID);
    else
        instanceID = fileID;
}

bool StreamReadTransfer::ReadArraySize(SInt32& size, size_t bytesPerElement)
{
    m_Cache.Read(size);
    size_t left = m_Cache.GetBytesLeftInRange();
    // Multiplied in 64 bits so that a large count cannot wrap. Five 4-byte elements need 20 bytes
    // and fail with 16 left. Callers whose elements are not read as one block pass 1 as the
    // element size.
    if (size >= 0 && (UInt64)size * bytesPerElement <= left)
        return true;
    // Asks for one byte more than is left, so that the range check fails and reports the error.
    m_Cache.CheckRange(m_Cache.GetPosition(), left + 1);
    size = 0;
    return false;
}

void StreamReadTransfer::TransferTypelessSize(SInt32& size, const char*, TransferMetaFlags)
{
    ReadArraySize(size, 1);
}

void StreamReadTransfer::TransferTypelessBytes(SInt32 size, void* data, TransferMetaFlags)
{
    if (size <= 0)
        return;
    if (data != NULL)
        m_Cache.ReadDirect(data, (size_t)size);
    else
        m_Cache.Skip((size_t)size);
    Align();
}

void StreamReadTransfer::Align()
{
    // Relative to the object's start: a file inside a container may begin at any offset.
    size_t position = m_Cache.GetPosition();
    size_t origin = m_Cache.GetRangeStart();
    // With the origin at 10 and the position at 15, the distance 5 rounds up to 8, giving 18 and a
    // skip of 3 bytes. The first test keeps the unsigned subtraction from wrapping.
    size_t aligned = position < origin ? position : origin + (((position - origin) + 3) & ~(size_t)3);
    if (aligned != position)
        m_Cache.Skip(aligned - position);
}

const void* StreamReadTransfer::GetResourceImageData(UInt32 offset, UInt32 size)
{
    ResourceImage* image = m_ActiveResourceImage;
    // The sum is taken in 64 bits, since offset and size could wrap together in 32.
    if (image != NULL && image->GetData() != NULL && (UInt64)offset + size <= image->GetSize())
        return image->GetData() + offset;
    ErrorString("Resource image for '" + m_Cache.GetPathName() + "' couldn't be loaded!");
    return NULL;
}

const void* StreamReadTransfer::ReadResourceImageArray(size_t& byteCount)
{
    UInt32 size = 0;
    UInt32 offset = 0;
    m_Cache.Read(size);
    m_Cache.Read(offset);
    const void* data = GetResourceImageData(offset, size);
    // Cleared after a failure too, so the next array is read from the stream.
    m_ActiveResourceImage = NULL;
    byteCount = data != NULL ? size : 0;
    return data;
}

bool StreamReadTransfer::TransferStreamedResource(StreamedResourceRef& resource)
{
    if (m_ActiveResourceImage == NULL)
        return false;
    // Size comes before offset in the stream, as in ReadResourceImageArray. No array bytes are
    // loaded here; the caller gets only their place.
    m_Cache.Read(resource.size);
    m_Cache.Read(resource.offset);
    resource.path = m_ActiveResourceImage->GetStreamingPath();
    m_ActiveResourceImage = NULL;
    return true;
}
