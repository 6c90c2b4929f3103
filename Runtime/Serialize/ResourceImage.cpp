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
    if (length <= 0)
        return;
    m_Size = (size_t)length;
    m_Data = static_cast<UInt8*>(VORNA_MALLOC_ALIGNED(kMemResource, m_Size, 16));
    if (m_Data == NULL || !ReadFromFile(path, m_Data, 0, m_Size))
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
