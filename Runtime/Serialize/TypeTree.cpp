/*
 * Implements a tree of nodes that own their children by value in a list and point back to their
 * father. List elements do not move when siblings are added, which keeps those father pointers
 * valid. Copying and assigning both re-point them at the new owner.
 */
#include "Runtime/Serialize/TypeTree.h"

#include <string.h>

TypeTree::TypeTree()
    : m_Children(stl_allocator<TypeTree>(kMemTypeTree)), m_Father(NULL), m_ByteSize(-1), m_Index(-1),
      m_IsArray(0), m_Version(1), m_MetaFlag(0), m_ByteOffset(-1), m_DirectPtr(NULL)
{
}

TypeTree::TypeTree(const TypeTree& other)
    : m_Children(stl_allocator<TypeTree>(kMemTypeTree)), m_Father(NULL), m_ByteSize(-1), m_Index(-1),
      m_IsArray(0), m_Version(1), m_MetaFlag(0), m_ByteOffset(-1), m_DirectPtr(NULL)
{
    CopyFrom(other);
}

TypeTree& TypeTree::operator=(const TypeTree& other)
{
    if (this != &other)
    {
        // Copy first: other may be one of our own descendants.
        TypeTree copy(other);
        m_Children.clear();
        // Splicing moves the list nodes without copying them, so grandchildren keep correct
        // fathers and only the direct children need re-pointing. The node's own m_Father is left
        // alone, as it stays where it is in its tree.
        m_Children.splice(m_Children.end(), copy.m_Children);
        for (iterator i = m_Children.begin(); i != m_Children.end(); ++i)
            i->m_Father = this;
        CopyFields(copy);
        m_ByteOffset = -1;
        m_DirectPtr = NULL;
    }
    return *this;
}

void TypeTree::CopyFrom(const TypeTree& other)
{
    for (const_iterator i = other.m_Children.begin(); i != other.m_Children.end(); ++i)
    {
        m_Children.push_back(*i);
        m_Children.back().m_Father = this;
    }
    CopyFields(other);
}

void TypeTree::CopyFields(const TypeTree& other)
{
    m_Type = other.m_Type;
    m_Name = other.m_Name;
    m_ByteSize = other.m_ByteSize;
    m_Index = other.m_Index;
    m_IsArray = other.m_IsArray;
    m_Version = other.m_Version;
    m_MetaFlag = other.m_MetaFlag;
}

TypeTree& TypeTree::AddChild()
{
    // The reference returned stays valid while further children are appended.
    m_Children.push_back(TypeTree());
    TypeTree& child = m_Children.back();
    child.m_Father = this;
    return child;
}

const TypeTree* TypeTree::FindDescendant(const char* path) const
{
    const TypeTree* node = this;
    for (;;)
    {
        const char* dot = strchr(path, '.');
        size_t length = dot ? (size_t)(dot - path) : strlen(path);
        const TypeTree* found = NULL;
        for (const_iterator i = node->m_Children.begin(); i != node->m_Children.end(); ++i)
        {
            // Comparing lengths first rules out prefixes: "m_File" does not match "m_FileID".
            // Among children of equal name the first one wins.
            if (i->m_Name.size() == length && memcmp(i->m_Name.data(), path, length) == 0)
            {
                found = &*i;
                break;
            }
        }
        if (found == NULL || dot == NULL)
            return found;
        node = found;
        path = dot + 1;
    }
}

TypeTree* TypeTree::FindDescendant(const char* path)
{
    return const_cast<TypeTree*>(static_cast<const TypeTree*>(this)->FindDescendant(path));
}
