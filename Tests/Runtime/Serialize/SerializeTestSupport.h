#pragma once

#include <stdio.h>
#include <string>
#include <vector>

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Serialize/TypeTree.h"

inline dynamic_array<UInt8> Bytes(std::initializer_list<int> values)
{
    dynamic_array<UInt8> bytes(kMemSerialization);
    for (int v : values)
        bytes.push_back((UInt8)v);
    return bytes;
}

inline std::vector<int> AsInts(const dynamic_array<UInt8>& bytes)
{
    return std::vector<int>(bytes.begin(), bytes.end());
}

// The stream bytes of one field written with the given options.
template<class T>
dynamic_array<UInt8> WriteField(T& value, int options = 0)
{
    dynamic_array<UInt8> bytes(kMemSerialization);
    MemoryCacheWriter cache(bytes);
    StreamWriteTransfer transfer;
    transfer.SetFlags(options);
    transfer.GetCachedWriter().BeginWriting(cache);
    transfer.Transfer(value, "value");
    transfer.GetCachedWriter().CompleteWriting();
    return bytes;
}

// Reads one field from the bytes; gives the final read position.
template<class T>
size_t ReadField(T& value, const dynamic_array<UInt8>& bytes, int options = 0)
{
    MemoryCacheReader cache(bytes);
    StreamReadTransfer transfer;
    transfer.SetFlags(options);
    transfer.GetCachedReader().BeginReading(cache, 0, bytes.size());
    transfer.Transfer(value, "value");
    return transfer.GetCachedReader().EndReading();
}

// The type tree of one field: its root is the field's node.
template<class T>
TypeTree FieldTree(T& value, const char* name = "value", TransferMetaFlags flags = kNoTransferFlags, int options = 0)
{
    TypeTree tree;
    TypeTreeTransfer transfer(tree, options, nullptr, 0);
    transfer.Transfer(value, name, flags);
    return tree;
}

// One line per node: indentation, type, name, byte size, index, is-array, version, meta flags.
inline void DescribeTree(const TypeTree& node, std::string& out, int depth = 0)
{
    char line[512];
    snprintf(line, sizeof(line), "%*s%s %s size=%d index=%d array=%d version=%d flags=0x%x\n", depth * 2, "",
             node.m_Type.c_str(), node.m_Name.c_str(), node.m_ByteSize, node.m_Index, node.m_IsArray, node.m_Version,
             node.m_MetaFlag);
    out += line;
    for (const TypeTree& child : node)
        DescribeTree(child, out, depth + 1);
}

inline std::string DescribeTree(const TypeTree& node)
{
    std::string out;
    DescribeTree(node, out);
    return out;
}
