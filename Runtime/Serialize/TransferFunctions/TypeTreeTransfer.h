#pragma once

#include <stddef.h>

#include "Runtime/Serialize/SerializeTraits.h"

class TypeTree;

// Adds a node describing each visited field to a TypeTree.
class TypeTreeTransfer : public TransferBase
{
public:
    // objectData and objectSize describe the object whose fields get byte offsets (null for none).
    TypeTreeTransfer(TypeTree& tree, int options, void* objectData, int objectSize);

    bool IsTypeTreeTransfer() const { return true; }

    template<class T>
    void Transfer(T& data, const char* name, TransferMetaFlags metaFlags = kNoTransferFlags)
    {
        BeginTransfer(name, SerializeTraits<T>::GetTypeString(&data), reinterpret_cast<char*>(&data), metaFlags);
        SerializeTraits<T>::Transfer(data, *this);
        EndTransfer();
    }
    // For fields whose type-tree name is not the one of their C++ type ("SInt32" for an int).
    template<class T>
    void TransferWithTypeString(T& data, const char* name, const char* typeName, TransferMetaFlags metaFlags = kNoTransferFlags)
    {
        BeginTransfer(name, typeName, reinterpret_cast<char*>(&data), metaFlags);
        SerializeTraits<T>::Transfer(data, *this);
        EndTransfer();
    }

    template<class T> void TransferBasicData(T&) { SetCurrentByteSize((int)sizeof(T)); }

    // Children "m_FileID" and "m_PathID" ("SInt32", meta flags 1) under the current reference node.
    void TransferPPtr(SInt32& instanceID);

    // A container as an array node: SInt32 "size", then the elements as "data".
    template<class T> void TransferArray(T& data, const char* name = "Array", TransferMetaFlags metaFlags = kNoTransferFlags);

    void TransferTypelessSize(SInt32& size, const char* name, TransferMetaFlags metaFlags = kNoTransferFlags);
    void TransferTypelessBytes(SInt32 size, const void* data, TransferMetaFlags metaFlags = kNoTransferFlags);

    // Marks an alignment point: the last child of the current node gets kAlignBytesFlag.
    void Align();
    void SetVersion(int version);
    // ORs flags into the current node.
    void AddMetaFlag(TransferMetaFlags flags);

    void BeginTransfer(const char* name, const char* typeName, char* data, TransferMetaFlags metaFlags);
    void EndTransfer();
    void BeginArrayTransfer(const char* name, const char* typeName, SInt32& size, TransferMetaFlags metaFlags);
    void EndArrayTransfer();

    bool IsTypelessDataPending() const { return m_TypelessDataPending; }

private:
    void SetCurrentByteSize(int size);

    TypeTree& m_TypeTree;
    TypeTree* m_ActiveFather;
    char* m_ObjectData;
    int m_ObjectSize;
    int m_Index;
    bool m_TypelessDataPending;
};

template<class T>
void TypeTreeTransfer::TransferArray(T& data, const char* name, TransferMetaFlags metaFlags)
{
    typedef typename NonConstContainerValueType<T>::value_type ValueType;
    SInt32 size = 0;
    BeginArrayTransfer(name, "Array", size, metaFlags);
    ValueType element;
    Transfer(element, "data");
    EndArrayTransfer();
}
