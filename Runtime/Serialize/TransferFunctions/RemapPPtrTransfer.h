/*
 * Walks an object's fields to find its references and hand each one to a functor. Transfer
 * descends through SerializeTraits into structures and containers, dropping at compile time the
 * types that cannot hold a reference, until TransferPPtr receives an instance ID. On the way down,
 * field flags gather on a stack, so the functor sees the flags of the enclosing fields as well.
 * The functor must be set before the traversal for an ID to change.
 */
#pragma once

#include <vector>

#include "Runtime/Allocator/STLAllocator.h"
#include "Runtime/Serialize/SerializeTraits.h"

// Maps one reference's instance ID to another during a reference traversal.
class GenerateIDFunctor
{
public:
    virtual ~GenerateIDFunctor() {}
    virtual SInt32 GenerateInstanceID(SInt32 instanceID, TransferMetaFlags metaFlags) = 0;
};

// Skips plain data and passes every object reference through a GenerateIDFunctor, replacing it
// with the result when the write-back flag is set.
class PPtrRemapTransfer : public TransferBase
{
public:
    // With writeBack false the functor is still called for each reference, but its results are
    // dropped, which suits a traversal that only collects references.
    PPtrRemapTransfer(int options, bool writeBack);

    bool IsReadingPPtr() const { return m_ReadPPtrs; }
    bool IsRemapPPtrTransfer() const { return true; }

    void SetGenerateIDFunctor(GenerateIDFunctor* functor) { m_GenerateIDFunctor = functor; }
    GenerateIDFunctor* GetGenerateIDFunctor() const { return m_GenerateIDFunctor; }

    template<class T>
    void Transfer(T& data, const char* name, TransferMetaFlags metaFlags = kNoTransferFlags)
    {
        // Decided at compile time: a type without references generates no traversal code at all.
        if constexpr (SerializeTraits<T>::MightContainPPtr())
        {
            // Push and pop test the same unchanged argument, so the stack is balanced again when
            // the field is done.
            if (metaFlags != kNoTransferFlags)
                PushMetaFlag(metaFlags);
            SerializeTraits<T>::Transfer(data, *this);
            if (metaFlags != kNoTransferFlags)
                PopMetaFlag();
        }
    }
    template<class T>
    void TransferWithTypeString(T& data, const char* name, const char*, TransferMetaFlags metaFlags = kNoTransferFlags)
    {
        Transfer(data, name, metaFlags);
    }

    // Plain values inside a structure that is visited for its references end up here and are left
    // alone.
    template<class T> void TransferBasicData(T&) {}

    void TransferPPtr(SInt32& instanceID)
    {
        // Without a functor the ID maps to itself, so writing it back changes nothing.
        SInt32 remapped = m_GenerateIDFunctor ? m_GenerateIDFunctor->GenerateInstanceID(instanceID, m_CachedMetaMaskStackTop) : instanceID;
        if (m_ReadPPtrs)
            instanceID = remapped;
    }

    // A container as an array node: SInt32 "size", then the elements as "data".
    template<class T> void TransferArray(T& data, const char* name = "Array", TransferMetaFlags metaFlags = kNoTransferFlags);
    template<class Key, class Value, class Compare, class Allocator>
    void TransferArray(std::map<Key, Value, Compare, Allocator>& data, const char* name = "Array", TransferMetaFlags metaFlags = kNoTransferFlags);

    void TransferTypelessSize(SInt32&, const char*, TransferMetaFlags = kNoTransferFlags) {}
    void TransferTypelessBytes(SInt32, const void*, TransferMetaFlags = kNoTransferFlags) {}
    void Align() {}

    // Pushes the flags ORed with the current ones.
    void PushMetaFlag(TransferMetaFlags flags);
    void PopMetaFlag();
    TransferMetaFlags GetMetaFlags() const { return m_CachedMetaMaskStackTop; }

private:
    // Not owned: this class never deletes it, so it must stay alive for as long as references are
    // transferred.
    GenerateIDFunctor* m_GenerateIDFunctor;
    std::vector<TransferMetaFlags, stl_allocator<TransferMetaFlags> > m_MetaMaskStack;
    // Equals m_MetaMaskStack.back() between calls; both PushMetaFlag and PopMetaFlag must keep it
    // so.
    TransferMetaFlags m_CachedMetaMaskStackTop;
    bool m_ReadPPtrs;
};

template<class T>
void PPtrRemapTransfer::TransferArray(T& data, const char*, TransferMetaFlags metaFlags)
{
    typedef typename NonConstContainerValueType<T>::value_type ValueType;
    if constexpr (SerializeTraits<ValueType>::MightContainPPtr())
    {
        if (metaFlags != kNoTransferFlags)
            PushMetaFlag(metaFlags);
        // Elements are remapped in place; the container's size and order do not change.
        for (typename T::iterator i = data.begin(); i != data.end(); ++i)
            Transfer(*i, "data");
        if (metaFlags != kNoTransferFlags)
            PopMetaFlag();
    }
}

template<class Key, class Value, class Compare, class Allocator>
void PPtrRemapTransfer::TransferArray(std::map<Key, Value, Compare, Allocator>& data, const char*, TransferMetaFlags metaFlags)
{
    typedef std::map<Key, Value, Compare, Allocator> T;
    typedef typename NonConstContainerValueType<T>::value_type ValueType;
    if constexpr (SerializeTraits<ValueType>::MightContainPPtr())
    {
        if (metaFlags != kNoTransferFlags)
            PushMetaFlag(metaFlags);
        // Keys may change, so the map is rebuilt from the remapped pairs.
        std::vector<ValueType> elements(data.begin(), data.end());
        // Transfers copies, because a key inside the map is const and changing it there would
        // break the map's order.
        for (typename std::vector<ValueType>::iterator i = elements.begin(); i != elements.end(); ++i)
            Transfer(*i, "data");
        if (m_ReadPPtrs)
        {
            data.clear();
            // If two keys are remapped to the same value, insert keeps the first: when keys 5 and
            // 9 both become 7, the value that was under 5 stays.
            data.insert(elements.begin(), elements.end());
        }
        if (metaFlags != kNoTransferFlags)
            PopMetaFlag();
    }
}
