#pragma once

#include <list>
#include <string>

#include "Runtime/Allocator/STLAllocator.h"
#include "Runtime/Utilities/BaseTypes.h"

// One node of the description of a serialized type: a field with its type, size, flags and children.
class TypeTree
{
public:
    typedef std::list<TypeTree, stl_allocator<TypeTree> > TypeTreeList;
    typedef TypeTreeList::iterator iterator;
    typedef TypeTreeList::const_iterator const_iterator;

    TypeTree();
    // Copies children (re-pointing their fathers), names, byte size, index, meta flags, is-array
    // and version; not the byte offset or the direct pointer.
    TypeTree(const TypeTree& other);
    TypeTree& operator=(const TypeTree& other);

    // The descendant named by field names joined by dots, or null.
    const TypeTree* FindDescendant(const char* path) const;
    TypeTree* FindDescendant(const char* path);

    // Appends a child whose father is this node.
    TypeTree& AddChild();

    iterator begin() { return m_Children.begin(); }
    iterator end() { return m_Children.end(); }
    const_iterator begin() const { return m_Children.begin(); }
    const_iterator end() const { return m_Children.end(); }
    size_t GetChildCount() const { return m_Children.size(); }

    TypeTreeList m_Children;
    TypeTree* m_Father;
    std::string m_Type;
    std::string m_Name;
    // -1 for variable size.
    SInt32 m_ByteSize;
    // Position in visit order; -1 for none.
    SInt32 m_Index;
    // 1 for the node that holds an array's "size" and "data".
    SInt32 m_IsArray;
    SInt32 m_Version;
    UInt32 m_MetaFlag;
    // Offset of the field inside the described object; -1 when it lies outside.
    SInt32 m_ByteOffset;
    // Address of the field's data when the tree was built.
    void* m_DirectPtr;

private:
    void CopyFrom(const TypeTree& other);
    void CopyFields(const TypeTree& other);
};
