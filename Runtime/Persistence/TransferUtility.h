#pragma once

#include <set>

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Serialize/TransferFunctions/RemapPPtrTransfer.h"
#include "Runtime/Utilities/BaseTypes.h"

class Object;
class TypeTree;

// Clears the vector and writes the object's serialized state into it.
void SerializeObjectToBytes(Object& object, dynamic_array<UInt8>& bytes, int options = 0);
// Reads the object's state from the vector; reading past its end is reported.
void DeserializeObjectFromBytes(Object& object, const dynamic_array<UInt8>& bytes, int options = 0);
// Write, read into the destination, clear it after the copy and awake it (mode 4).
void CopySerializedState(Object& source, Object& destination);
// Resets the tree and describes the object's serialized fields in it.
void BuildTypeTree(Object& object, TypeTree& tree, int options = 0);

// Collects the instance IDs of the objects reached through references with kStrongPPtrMask.
class IDCollectorFunctor : public GenerateIDFunctor
{
public:
    explicit IDCollectorFunctor(std::set<SInt32>& ids) : m_IDs(ids) {}
    SInt32 GenerateInstanceID(SInt32 instanceID, TransferMetaFlags metaFlags) override;

private:
    std::set<SInt32>& m_IDs;
};

// Adds the object's own instance ID and, transitively, those of the objects it references strongly.
void CollectReferencedIDs(Object& object, std::set<SInt32>& ids);
