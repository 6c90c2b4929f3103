#pragma once

// Writes serialized object files: the data tool's output, and files of any version and byte
// order for the reader's tests. Kept in one header so test binaries need no tool library.

#include <string.h>
#include <string>
#include <vector>

#include "Runtime/Persistence/SerializedFile.h"
#include "Runtime/Serialize/SwapEndianBytes.h"
#include "Runtime/Utilities/BaseTypes.h"

// One object: its table record and its bytes (already in the file's byte order).
struct SerializedFileObject
{
    SInt64 pathID = 0;
    SInt32 classID = 0;
    SInt32 typeID = 0;
    UInt16 destroyed = 0;
    std::vector<UInt8> data;
};

struct SerializedFileContents
{
    UInt32 version = kCurrentSerializedFileVersion;
    bool bigEndian = false;
    bool longPathIDs = false;
    std::string engineVersion = kSerializedFileEngineVersion;
    SInt32 targetPlatform = kTargetPlatform;
    SInt32 typeTreeCount = 0;
    // Written in this order.
    std::vector<SerializedFileObject> objects;
    std::vector<ExternalFileRef> externals;
};

namespace SerializedFileWriterDetail
{
class ByteSink
{
public:
    ByteSink(std::vector<UInt8>& bytes, bool swap) : m_Bytes(bytes), m_Swap(swap) {}

    template<class T>
    void Write(T value)
    {
        if (m_Swap)
            SwapEndianBytes(value);
        const UInt8* p = reinterpret_cast<const UInt8*>(&value);
        m_Bytes.insert(m_Bytes.end(), p, p + sizeof(T));
    }
    void WriteByte(UInt8 value) { m_Bytes.push_back(value); }
    void WriteString(const std::string& text)
    {
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
        m_Bytes.push_back(0);
    }

private:
    std::vector<UInt8>& m_Bytes;
    bool m_Swap;
};

inline void PatchBigEndian(std::vector<UInt8>& bytes, size_t offset, UInt32 value)
{
    bytes[offset] = (UInt8)(value >> 24);
    bytes[offset + 1] = (UInt8)(value >> 16);
    bytes[offset + 2] = (UInt8)(value >> 8);
    bytes[offset + 3] = (UInt8)value;
}

inline size_t Align4(size_t position)
{
    return (position + 3) & ~(size_t)3;
}

// The metadata proper; byteStarts are relative to the data offset.
inline std::vector<UInt8> WriteMetadata(const SerializedFileContents& contents, const std::vector<SInt64>& byteStarts)
{
    std::vector<UInt8> metadata;
    ByteSink out(metadata, contents.bigEndian);
    const UInt32 version = contents.version;
    if (version >= 7)
        out.WriteString(contents.engineVersion);
    if (version >= 8)
        out.Write<SInt32>(contents.targetPlatform);
    out.Write<SInt32>(contents.typeTreeCount);
    if (version >= 7)
        out.Write<SInt32>(contents.longPathIDs ? 1 : 0);
    out.Write<SInt32>((SInt32)contents.objects.size());
    for (size_t i = 0; i < contents.objects.size(); i++)
    {
        const SerializedFileObject& object = contents.objects[i];
        if (contents.longPathIDs && version >= 7)
            out.Write<SInt64>(object.pathID);
        else
            out.Write<SInt32>((SInt32)object.pathID);
        out.Write<SInt32>((SInt32)byteStarts[i]);
        out.Write<SInt32>((SInt32)object.data.size());
        out.Write<SInt32>(object.typeID);
        out.Write<SInt16>((SInt16)object.classID);
        out.Write<UInt16>(object.destroyed);
    }
    out.Write<SInt32>((SInt32)contents.externals.size());
    for (size_t i = 0; i < contents.externals.size(); i++)
    {
        const ExternalFileRef& external = contents.externals[i];
        if (version >= 6)
            out.WriteString(external.secondaryPath);
        if (version >= 5)
        {
            for (int word = 0; word < 4; word++)
                out.Write<UInt32>(external.guid.data[word]);
            out.Write<SInt32>(external.type);
        }
        out.WriteString(external.pathName);
    }
    if (version >= 5)
        out.WriteString(std::string());
    return metadata;
}
} // namespace SerializedFileWriterDetail

// Version 9: header, metadata, then the objects from a 4-byte aligned data offset, each object
// starting 4-byte aligned. Other versions: header, objects from offset 20, metadata at the end
// (its first byte the byte order).
inline std::vector<UInt8> WriteSerializedFile(const SerializedFileContents& contents)
{
    using namespace SerializedFileWriterDetail;
    const bool current = contents.version == kCurrentSerializedFileVersion;

    // Object starts relative to the data offset; metadata sizes do not depend on them.
    std::vector<SInt64> starts;
    size_t dataSize = 0;
    for (size_t i = 0; i < contents.objects.size(); i++)
    {
        dataSize = Align4(dataSize);
        starts.push_back((SInt64)dataSize);
        dataSize += contents.objects[i].data.size();
    }

    std::vector<UInt8> bytes(kSerializedFileHeaderSize, 0);
    UInt32 metadataSize, dataOffset;
    if (current)
    {
        std::vector<UInt8> metadata = WriteMetadata(contents, starts);
        bytes.insert(bytes.end(), metadata.begin(), metadata.end());
        metadataSize = (UInt32)metadata.size();
        dataOffset = (UInt32)Align4(bytes.size());
        bytes.resize(dataOffset, 0);
        bytes[16] = contents.bigEndian ? 1 : 0;
    }
    else
    {
        // Positions count from the file start: objects follow the header.
        for (size_t i = 0; i < starts.size(); i++)
            starts[i] += kSerializedFileHeaderSize;
        dataOffset = 0;
        metadataSize = 0;
    }
    bytes.reserve(bytes.size() + dataSize);
    for (size_t i = 0; i < contents.objects.size(); i++)
    {
        bytes.resize((size_t)(starts[i] + (current ? dataOffset : 0)), 0);
        bytes.insert(bytes.end(), contents.objects[i].data.begin(), contents.objects[i].data.end());
    }
    if (!current)
    {
        std::vector<UInt8> metadata = WriteMetadata(contents, starts);
        bytes.push_back(contents.bigEndian ? 1 : 0);
        bytes.insert(bytes.end(), metadata.begin(), metadata.end());
        metadataSize = (UInt32)metadata.size() + 1;
    }
    PatchBigEndian(bytes, 0, metadataSize);
    PatchBigEndian(bytes, 4, (UInt32)bytes.size());
    PatchBigEndian(bytes, 8, contents.version);
    PatchBigEndian(bytes, 12, dataOffset);
    return bytes;
}

// Where the record of object i starts in a file written from the contents.
inline size_t SerializedFileObjectRecordOffset(const SerializedFileContents& contents, size_t index)
{
    size_t offset = kSerializedFileHeaderSize;
    if (contents.version != kCurrentSerializedFileVersion)
    {
        std::vector<UInt8> bytes = WriteSerializedFile(contents);
        size_t metadataSize = ((size_t)bytes[0] << 24) | ((size_t)bytes[1] << 16) | ((size_t)bytes[2] << 8) | bytes[3];
        offset = bytes.size() - metadataSize + 1;
    }
    if (contents.version >= 7)
        offset += contents.engineVersion.size() + 1;
    if (contents.version >= 8)
        offset += 4;
    offset += contents.version >= 7 ? 12 : 8;
    return offset + index * (contents.longPathIDs ? 24 : 20);
}
