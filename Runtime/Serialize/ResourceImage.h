#pragma once

#include <stddef.h>
#include <string>

#include "Runtime/Utilities/BaseTypes.h"

// Where a streamed array's bytes are in its resource image, handed to the class that reads them.
struct StreamedResourceRef
{
    StreamedResourceRef() : offset(0), size(0) {}
    UInt32 offset;
    UInt32 size;
    std::string path;
};

// Index of a serialized file's three resource images, by file-name suffix.
enum ResourceImageGroup
{
    kResourceImageGroupGPU = 0, // "resG"
    kResourceImageGroupDefault = 1, // "res"
    kResourceImageGroupStreamed = 2, // "resS"
    kResourceImageGroupCount = 3,
};

// A file of bulk array data beside a serialized file: read whole into memory, or (streamed)
// only remembered by its path.
class ResourceImage
{
public:
    ResourceImage(const std::string& path, bool streamed);
    ~ResourceImage();
    ResourceImage(const ResourceImage&) = delete;
    ResourceImage& operator=(const ResourceImage&) = delete;

    const UInt8* GetData() const { return m_Data; }
    size_t GetSize() const { return m_Size; }
    // The image file's path for a streamed image, else empty.
    const std::string& GetStreamingPath() const { return m_StreamingPath; }
    bool IsStreamed() const { return !m_StreamingPath.empty(); }

private:
    UInt8* m_Data;
    size_t m_Size;
    std::string m_StreamingPath;
};
