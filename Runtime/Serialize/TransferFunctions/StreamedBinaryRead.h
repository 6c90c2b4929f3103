#pragma once

#include <stddef.h>

#include "Runtime/Serialize/CachedReader.h"
#include "Runtime/Serialize/SerializeTraits.h"

class ResourceImage;
struct StreamedResourceRef;

// Reads each visited field's value from a byte stream (native little-endian).
class StreamReadTransfer : public TransferBase
{
public:
    StreamReadTransfer();

    bool IsReading() const { return true; }
    bool IsReadingPPtr() const { return true; }

    CachedReader& GetCachedReader() { return m_Cache; }

    // The file's three images by ResourceImageGroup; any may be null.
    void SetResourceImages(ResourceImage* gpu, ResourceImage* normal, ResourceImage* streamed);
    ResourceImage* GetResourceImage(int group) const;
    // A class selects the image its next array is taken from; cleared after that array.
    void SetActiveResourceImage(ResourceImage* image) { m_ActiveResourceImage = image; }
    ResourceImage* GetActiveResourceImage() const { return m_ActiveResourceImage; }

    template<class T>
    void Transfer(T& data, const char* name, TransferMetaFlags metaFlags = kNoTransferFlags)
    {
        SerializeTraits<T>::Transfer(data, *this);
    }
    template<class T>
    void TransferWithTypeString(T& data, const char* name, const char* typeName, TransferMetaFlags metaFlags = kNoTransferFlags)
    {
        SerializeTraits<T>::Transfer(data, *this);
    }

    template<class T> void TransferBasicData(T& data) { m_Cache.Read(data); }
    // Any byte but 0 reads as true: a bool must never hold another bit pattern.
    void TransferBasicData(bool& data) { UInt8 b = 0; m_Cache.Read(b); data = b != 0; }

    // A reference: SInt32 "m_FileID" then SInt32 "m_PathID".
    void TransferPPtr(SInt32& instanceID);

    // A container as an array node: SInt32 "size", then the elements as "data".
    template<class T> void TransferArray(T& data, const char* name = "Array", TransferMetaFlags metaFlags = kNoTransferFlags);
    template<class Key, class Value, class Compare, class Allocator>
    void TransferArray(std::map<Key, Value, Compare, Allocator>& data, const char* name = "Array", TransferMetaFlags metaFlags = kNoTransferFlags);

    // The size of a raw block whose bytes follow later through TransferTypelessBytes.
    void TransferTypelessSize(SInt32& size, const char* name, TransferMetaFlags metaFlags = kNoTransferFlags);
    // Null data skips the bytes.
    void TransferTypelessBytes(SInt32 size, void* data, TransferMetaFlags metaFlags = kNoTransferFlags);

    void Align();
    void ReadDirect(void* data, size_t size) { m_Cache.ReadDirect(data, size); }

    // The address of bytes inside the active image; null (after an error) when it does not hold them.
    const void* GetResourceImageData(UInt32 offset, UInt32 size);
    // With an active image: reads "ri_size" and "ri_offset" into the reference and clears the
    // image; without one reads nothing and gives false.
    bool TransferStreamedResource(StreamedResourceRef& resource);

    // Reads an array's SInt32 size; a negative size or one whose elements cannot fit in the
    // rest of the range is reported by the range check and gives false with size 0.
    bool ReadArraySize(SInt32& size, size_t bytesPerElement);
    // With an active image: reads "ri_size" and "ri_offset" and gives the bytes (null after an
    // error), clearing the active image.
    const void* ReadResourceImageArray(size_t& byteCount);

private:
    CachedReader m_Cache;
    ResourceImage* m_ActiveResourceImage;
    ResourceImage* m_ResourceImages[3];
};

template<class T>
void StreamReadTransfer::TransferArray(T& data, const char*, TransferMetaFlags)
{
    typedef typename NonConstContainerValueType<T>::value_type ValueType;
    constexpr bool kBlock = SerializeTraits<ValueType>::AllowTransferOptimization() && IsContiguousContainer<T>::value;
    if constexpr (kBlock)
    {
        if (m_ActiveResourceImage != NULL)
        {
            size_t bytes = 0;
            const ValueType* begin = static_cast<const ValueType*>(ReadResourceImageArray(bytes));
            data.clear();
            if (begin != NULL)
                AssignResourceImageData(data, begin, begin + bytes / sizeof(ValueType));
            return;
        }
    }

    SInt32 size;
    if (!ReadArraySize(size, kBlock ? sizeof(ValueType) : 1))
    {
        data.clear();
        return;
    }
    ResizeSTLStyleArray(data, (size_t)size);
    if constexpr (kBlock)
    {
        if (size > 0)
            ReadDirect(&data[0], (size_t)size * sizeof(ValueType));
    }
    else
    {
        for (typename T::iterator i = data.begin(); i != data.end(); ++i)
            Transfer(*i, "data");
    }
}

template<class Key, class Value, class Compare, class Allocator>
void StreamReadTransfer::TransferArray(std::map<Key, Value, Compare, Allocator>& data, const char*, TransferMetaFlags)
{
    typedef std::map<Key, Value, Compare, Allocator> T;
    typedef typename NonConstContainerValueType<T>::value_type ValueType;
    SInt32 size;
    data.clear();
    if (!ReadArraySize(size, 1))
        return;
    for (SInt32 i = 0; i < size; i++)
    {
        ValueType element;
        Transfer(element, "data");
        data.insert(element);
    }
}
