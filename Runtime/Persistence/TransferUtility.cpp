/*
 * Moves object state through the transfer classes: to and from byte arrays, from one object into
 * another, into a type tree, and into a set of referenced instance IDs. Copying joins the two byte
 * functions, while collecting walks strong references with a functor that each object's remap
 * transfer calls.
 */
#include "Runtime/Persistence/TransferUtility.h"

#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Utilities/LogAssert.h"

void SerializeObjectToBytes(Object& object, dynamic_array<UInt8>& bytes, int options)
{
    bytes.clear();
    MemoryCacheWriter memoryCache(bytes);
    StreamWriteTransfer writeStream;
    writeStream.SetFlags(options);
    CachedWriter& writer = writeStream.GetCachedWriter();
    writer.BeginWriting(memoryCache);
    object.TransferStreamWrite(writeStream);
    size_t position = writer.GetPosition();
    // CompleteWriting runs before the size is compared, since the array's final size counts only
    // after it. A failure is logged and the bytes stay as they are.
    if (!writer.CompleteWriting() || position != bytes.size())
        ErrorString("Error while writing serialized data.");
}

void DeserializeObjectFromBytes(Object& object, const dynamic_array<UInt8>& bytes, int options)
{
    MemoryCacheReader memoryCache(bytes);
    StreamReadTransfer readStream;
    readStream.SetFlags(options);
    CachedReader& reader = readStream.GetCachedReader();
    reader.BeginReading(memoryCache, 0, bytes.size());
    object.TransferStreamRead(readStream);
    size_t position = reader.EndReading();
    // Reads past the end stop at the range and yield zeros; they count as reading beyond it.
    if (position > bytes.size() || reader.IsOutOfBounds())
        ErrorString("Error while reading serialized data.");
}

void CopySerializedState(Object& source, Object& destination)
{
    dynamic_array<UInt8> bytes(kMemSerialization);
    // Both directions must use the same options, or the reader would expect another layout than
    // the one written.
    SerializeObjectToBytes(source, bytes, 0);
    DeserializeObjectFromBytes(destination, bytes, 0);
    destination.ClearAfterCopy();
    destination.AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
}

void BuildTypeTree(Object& object, TypeTree& tree, int options)
{
    tree = TypeTree();
    Object::RTTI* rtti = Object::ClassIDToRTTI(object.GetClassID());
    // A class without RTTI is passed with size 0.
    TypeTreeTransfer transfer(tree, options, &object, rtti ? rtti->size : 0);
    object.TransferTypeTree(transfer);
}

SInt32 IDCollectorFunctor::GenerateInstanceID(SInt32 instanceID, TransferMetaFlags metaFlags)
{
    if ((metaFlags & kStrongPPtrMask) == 0)
        return instanceID;
    // A work list instead of recursion: long reference chains must not exhaust the stack.
    std::vector<SInt32> pending(1, instanceID);
    while (!pending.empty())
    {
        SInt32 id = pending.back();
        pending.pop_back();
        Object* target = PPtr<Object>(id).Resolve();
        // The insertion also marks the ID as visited, so cycles end: with A and B referring to
        // each other, A comes up a second time, is already in the set and is skipped. IDs that do
        // not resolve are not recorded.
        if (target == NULL || !m_IDs.insert(id).second)
            continue;
        struct Gather : GenerateIDFunctor
        {
            std::vector<SInt32>& found;
            explicit Gather(std::vector<SInt32>& f) : found(f) {}
            SInt32 GenerateInstanceID(SInt32 referenced, TransferMetaFlags flags) override
            {
                if (flags & kStrongPPtrMask)
                    found.push_back(referenced);
                return referenced;
            }
        } gather(pending);
        PPtrRemapTransfer transfer(0, false);
        transfer.SetGenerateIDFunctor(&gather);
        target->TransferPPtrRemap(transfer);
    }
    return instanceID;
}

void CollectReferencedIDs(Object& object, std::set<SInt32>& ids)
{
    IDCollectorFunctor collector(ids);
    // Passing the strong mask gets the object itself past the filter, so its own ID joins the set
    // too. IDs already in the set are not followed again.
    collector.GenerateInstanceID(object.GetInstanceID(), kStrongPPtrMask);
}
