/*
 * Turns an object's fields into a stream by visiting them in the order its transfer function names
 * them. Transfer goes through SerializeTraits down to basic values, references and arrays, which
 * are appended to the cached writer. Names, type strings and meta flags are not written, so a
 * reader must visit the same fields in the same order.
 */
#pragma once

#include <stddef.h>

#include "Runtime/Serialize/CachedWriter.h"
#include "Runtime/Serialize/SerializeTraits.h"

// Writes each visited field's value to a byte stream (native little-endian).
class StreamWriteTransfer : public TransferBase
{
public:
    bool IsWriting() const { return true; }

    CachedWriter& GetCachedWriter() { return m_Cache; }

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

    // Also takes bool, whose traits turn block transfer off, so bool elements are written one at a
    // time.
    template<class T> void TransferBasicData(T& data) { m_Cache.Write(data); }

    void TransferPPtr(SInt32& instanceID);

    // A container as an array node: SInt32 "size", then the elements as "data".
    template<class T> void TransferArray(T& data, const char* name = "Array", TransferMetaFlags metaFlags = kNoTransferFlags);
    template<class Key, class Value, class Compare, class Allocator>
    void TransferArray(std::map<Key, Value, Compare, Allocator>& data, const char* name = "Array", TransferMetaFlags metaFlags = kNoTransferFlags);

    void TransferTypelessSize(SInt32& size, const char* name, TransferMetaFlags metaFlags = kNoTransferFlags);
    void TransferTypelessBytes(SInt32 size, const void* data, TransferMetaFlags metaFlags = kNoTransferFlags);

    // Zero bytes up to the next multiple of 4.
    void Align();

private:
    CachedWriter m_Cache;
};

template<class T>
void StreamWriteTransfer::TransferArray(T& data, const char*, TransferMetaFlags)
{
    typedef typename NonConstContainerValueType<T>::value_type ValueType;
    // Whole-block writing needs both conditions: elements whose memory form is their stream form,
    // and storage in one piece. A vector of int qualifies; a vector of strings goes element by
    // element.
    constexpr bool kBlock = SerializeTraits<ValueType>::AllowTransferOptimization() && IsContiguousContainer<T>::value;
    SInt32 size = (SInt32)data.size();
    m_Cache.Write(size);
    if constexpr (kBlock)
    {
        // An empty container has no element 0 to take the address of; its size alone is written.
        if (size > 0)
            m_Cache.Write(&data[0], (size_t)size * sizeof(ValueType));
    }
    else
    {
        for (typename T::iterator i = data.begin(); i != data.end(); ++i)
            Transfer(*i, "data");
    }
}

template<class Key, class Value, class Compare, class Allocator>
void StreamWriteTransfer::TransferArray(std::map<Key, Value, Compare, Allocator>& data, const char*, TransferMetaFlags)
{
    typedef std::map<Key, Value, Compare, Allocator> T;
    typedef typename NonConstContainerValueType<T>::value_type ValueType;
    SInt32 size = (SInt32)data.size();
    m_Cache.Write(size);
    // Iteration follows the map's ordering, so equal maps give their pairs in the same order
    // whatever the order of insertion.
    for (typename T::iterator i = data.begin(); i != data.end(); ++i)
    {
        // Copied into a pair with a non-const key, because Transfer takes its data by non-const
        // reference and the map's own keys are const. The map itself is not changed.
        ValueType element(i->first, i->second);
        Transfer(element, "data");
    }
}
