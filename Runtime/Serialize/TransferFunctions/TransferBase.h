#pragma once

#include "Runtime/Utilities/BaseTypes.h"

// Option bits carried by a transfer object, set by whoever creates it.
enum TransferInstructionFlags
{
    kNoTransferInstructionFlags = 0,
    // References are stored as (file ID, path ID) and converted through the persistent manager.
    kReadWriteFromSerializedFile = 1 << 0,
    // Type-tree generation gives nodes with kDebugPropertyMask the index -1.
    kIgnoreDebugPropertiesForIndex = 1 << 5,
    kSerializedFileOptions = 1 << 8,
    kSwapEndianess = 1 << 9,
    // Cloning: the links of the scene hierarchy are left out.
    kIsCloningObject = 1 << 14,
    // The object is being read on the loading thread.
    kThreadedSerialization = 1 << 23,
    kIsBuiltinResourcesFile = 1 << 24,
};

// Meta flags given with every visited field; type-tree nodes keep them ORed with their father's.
typedef int TransferMetaFlags;
enum
{
    kNoTransferFlags = 0,
    kHideInEditorMask = 1 << 0,
    kNotEditableMask = 1 << 4,
    kStrongPPtrMask = 1 << 6,
    kEditorDisplaysCheckBoxMask = 1 << 8,
    kSimpleEditorMask = 1 << 11,
    kDebugPropertyMask = 1 << 12,
    kAlignBytesFlag = 1 << 14,
    kAnyChildUsesAlignBytesFlag = 1 << 15,
    kIgnoreWithInspectorUndoMask = 1 << 16,
    kTransferUsingFlowMappingStyle = 1 << 21,
    kGenerateBitwiseDifferences = 1 << 22,
};

// What all four transfer kinds share: the option flags and the answers a transfer function asks for.
class TransferBase
{
public:
    TransferBase() : m_Flags(0) {}

    int GetFlags() const { return m_Flags; }
    void SetFlags(int flags) { m_Flags = flags; }
    bool IsSerializingForFile() const { return (m_Flags & kReadWriteFromSerializedFile) != 0; }
    bool IsCloningObject() const { return (m_Flags & kIsCloningObject) != 0; }
    bool IsThreadedSerialization() const { return (m_Flags & kThreadedSerialization) != 0; }

    // Defaults; each kind overrides the answers that differ.
    bool IsReading() const { return false; }
    bool IsWriting() const { return false; }
    bool IsReadingPPtr() const { return false; }
    bool IsRemapPPtrTransfer() const { return false; }
    bool IsTypeTreeTransfer() const { return false; }

    void SetVersion(int) {}
    void AddMetaFlag(TransferMetaFlags) {}

protected:
    int m_Flags;
};
