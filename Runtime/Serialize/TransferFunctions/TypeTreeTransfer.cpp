/*
 * Builds a tree of field descriptions as a transfer visits an object: each begin opens a node
 * under m_ActiveFather, and the matching end closes it and adds its byte size to its father. Begin
 * and end calls must therefore pair up, and version, flags and alignment act on the node open at
 * that moment. Field values are not kept, only types, sizes, flags and addresses.
 */
#include "Runtime/Serialize/TransferFunctions/TypeTreeTransfer.h"

#include "Runtime/Serialize/TypeTree.h"

TypeTreeTransfer::TypeTreeTransfer(TypeTree& tree, int options, void* objectData, int objectSize)
    : m_TypeTree(tree), m_ActiveFather(NULL), m_ObjectData(static_cast<char*>(objectData)),
      m_ObjectSize(objectSize), m_Index(0), m_TypelessDataPending(false)
{
    m_Flags = options;
}

void TypeTreeTransfer::BeginTransfer(const char* name, const char* typeName, char* data, TransferMetaFlags metaFlags)
{
    TypeTree* node;
    if (m_ActiveFather == NULL)
    {
        // A transfer describes one root; a second top-level visit replaces it.
        node = &m_TypeTree;
        node->m_Children.clear();
        node->m_Father = NULL;
        node->m_MetaFlag = (UInt32)metaFlags;
    }
    else
    {
        node = &m_ActiveFather->AddChild();
        // A child takes over its father's flags, except the mark about aligned children, which
        // describes a node's own subtree.
        node->m_MetaFlag = ((UInt32)metaFlags | m_ActiveFather->m_MetaFlag) & ~(UInt32)kAnyChildUsesAlignBytesFlag;
    }
    node->m_Name = name;
    node->m_Type = typeName;
    node->m_ByteSize = 0;
    node->m_IsArray = 0;
    node->m_Version = 1;

    // Skipped nodes use up no number: a root, a field, a debug field and another field get 0, 1,
    // -1 and 2.
    if ((node->m_MetaFlag & kDebugPropertyMask) && (m_Flags & kIgnoreDebugPropertiesForIndex))
        node->m_Index = -1;
    else
        node->m_Index = m_Index++;

    node->m_ByteOffset = -1;
    // Temporaries such as pathID in TransferPPtr lie outside the object and keep -1; the address
    // just past its end is excluded too.
    if (m_ObjectData != NULL && data != NULL && data >= m_ObjectData && data - m_ObjectData < (ptrdiff_t)m_ObjectSize)
        node->m_ByteOffset = (SInt32)(data - m_ObjectData);
    node->m_DirectPtr = data;

    m_ActiveFather = node;
}

void TypeTreeTransfer::EndTransfer()
{
    TypeTree* closed = m_ActiveFather;
    if (closed == NULL)
        return;
    TypeTree* father = closed->m_Father;
    m_ActiveFather = father;
    if (father == NULL)
        return;
    // A size of -1 sticks and spreads to the ancestors, while two SInt32 children give their
    // father 4 + 4 = 8.
    if (closed->m_ByteSize == -1 || father->m_ByteSize == -1)
        father->m_ByteSize = -1;
    else
        father->m_ByteSize += closed->m_ByteSize;
    if (closed->m_MetaFlag & kAnyChildUsesAlignBytesFlag)
        father->m_MetaFlag |= kAnyChildUsesAlignBytesFlag;
}

void TypeTreeTransfer::BeginArrayTransfer(const char* name, const char* typeName, SInt32& size, TransferMetaFlags metaFlags)
{
    BeginTransfer(name, typeName, NULL, metaFlags);
    m_ActiveFather->m_IsArray = 1;
    TransferWithTypeString(size, "size", "SInt32");
}

void TypeTreeTransfer::EndArrayTransfer()
{
    // Must precede the close, so that EndTransfer hands the variable size on to the father.
    if (m_ActiveFather != NULL)
        m_ActiveFather->m_ByteSize = -1;
    EndTransfer();
}

void TypeTreeTransfer::SetCurrentByteSize(int size)
{
    if (m_ActiveFather != NULL)
        m_ActiveFather->m_ByteSize = size;
}

void TypeTreeTransfer::TransferPPtr(SInt32& instanceID)
{
    SInt32 pathID = 0;
    TransferWithTypeString(instanceID, "m_FileID", "SInt32", kHideInEditorMask);
    TransferWithTypeString(pathID, "m_PathID", "SInt32", kHideInEditorMask);
}

void TypeTreeTransfer::TransferTypelessSize(SInt32& size, const char* name, TransferMetaFlags metaFlags)
{
    BeginArrayTransfer(name, "TypelessData", size, metaFlags);
    UInt8 element = 0;
    Transfer(element, "data");
    m_TypelessDataPending = true;
    EndArrayTransfer();
    // The array node is closed by now, so it is the last child and receives the mark.
    Align();
}

void TypeTreeTransfer::TransferTypelessBytes(SInt32, const void*, TransferMetaFlags)
{
    m_TypelessDataPending = false;
}

void TypeTreeTransfer::Align()
{
    if (m_ActiveFather == NULL || m_ActiveFather->m_Children.empty())
        return;
    m_ActiveFather->m_Children.back().m_MetaFlag |= kAlignBytesFlag;
    m_ActiveFather->m_MetaFlag |= kAnyChildUsesAlignBytesFlag;
}

void TypeTreeTransfer::SetVersion(int version)
{
    if (m_ActiveFather != NULL)
        m_ActiveFather->m_Version = version;
}

void TypeTreeTransfer::AddMetaFlag(TransferMetaFlags flags)
{
    if (m_ActiveFather != NULL)
        m_ActiveFather->m_MetaFlag |= (UInt32)flags;
}
