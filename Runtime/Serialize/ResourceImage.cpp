#include "Runtime/Serialize/ResourceImage.h"

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/LogAssert.h"

ResourceImage::ResourceImage(const std::string& path, bool streamed) : m_Data(NULL), m_Size(0)
{
    if (streamed)
    {
        m_StreamingPath = path;
        return;
    }
    int64_t length = GetFileLength(path);
    m_Size = length > 0 ? (size_t)length : 0;
    // An empty image still has an address, so arrays of size 0 can be taken from it.
    m_Data = static_cast<UInt8*>(VORNA_MALLOC_ALIGNED(kMemResource, m_Size > 0 ? m_Size : 16, 16));
    if (m_Data == NULL || (m_Size > 0 && !ReadFromFile(path, m_Data, 0, m_Size)))
    {
        ErrorString("Resource image couldn't be loaded completely");
        // Nothing of a short read stays readable: arrays that point into this image then fail.
        VORNA_FREE(kMemResource, m_Data);
        m_Data = NULL;
        m_Size = 0;
    }
}

ResourceImage::~ResourceImage()
{
    VORNA_FREE(kMemResource, m_Data);
}
