#pragma once

#include <stddef.h>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Utilities/GUID.h"

class CacheReaderBase;
class ResourceImage;

// The first 20 bytes of a serialized file; its four words are stored big-endian.
struct SerializedFileHeader
{
    UInt32 m_MetadataSize;
    UInt32 m_FileSize;
    UInt32 m_Version;
    UInt32 m_DataOffset;
    // 0 little-endian, 1 big-endian (version 9 only).
    UInt8 m_Endianess;
    UInt8 m_Reserved[3];
};

enum
{
    kSerializedFileHeaderSize = 20,
    kCurrentSerializedFileVersion = 9,
    kTargetPlatform = 9,
    // Block size and block count of the file cache of every file the persistent manager opens.
    kSerializedFileCacheBlockSize = 7168,
    kSerializedFileCachedBlocks = 2,
    kMemoryBlocksCacheSize = 102400,
};

// The engine version every loadable file carries.
extern const char* const kSerializedFileEngineVersion;
// Logged for a file that carries type trees; the file is still read without them.
extern const char* const kTypeTreesIgnoredMessage;

// Byte-swaps the four words (big-endian in the file) in place.
void SwapSerializedFileHeader(SerializedFileHeader& header);

// One object of the object table.
struct ObjectTableEntry
{
    // From the file's start (the data offset is added when the table is read).
    SInt64 byteStart;
    SInt32 byteSize;
    SInt32 typeID;
    SInt16 classID;
    UInt16 isDestroyed;
};

// A reference to another file, numbered from 1 in table order (file ID 0 is the file itself).
struct ExternalFileRef
{
    ExternalFileRef() : type(0) { guid.data[0] = guid.data[1] = guid.data[2] = guid.data[3] = 0; }

    std::string pathName;
    SInt32 type;
    GUID guid;
    std::string secondaryPath;
};

// One opened serialized object file: checks its header and metadata, keeps its object and
// external tables and creates and reads single objects on request. It never writes.
class SerializedFile
{
public:
    typedef std::vector<std::pair<SInt32, ObjectTableEntry> > ObjectTable;

    // Option bits given at opening.
    enum
    {
        kSerializedFileOption = 0x100,
        kBigEndianOption = 0x200,
        kBuiltinResourcesOption = 0x1000000,
    };

    SerializedFile();
    ~SerializedFile();
    SerializedFile(const SerializedFile&) = delete;
    SerializedFile& operator=(const SerializedFile&) = delete;

    // images holds the "resG", "res" and "resS" images (any may be null; the file owns them
    // from now on) or is null for none.
    bool OpenFile(const std::string& path, ResourceImage* const* images, size_t cacheBlockSize, size_t maxCachedBlocks,
                  UInt32 options, size_t baseOffset);
    // The blocks are the caller's and must outlive the file.
    bool OpenMemoryBlocks(const std::string& name, UInt8** blocks, size_t totalLength, size_t baseOffset, UInt32 options);
    bool ReadFileInfo(UInt32 options);
    // Why the last opening failed ("missing", "not a regular file", "unreadable: ...", "not a data
    // file: ..." or "damaged at offset N: ..."); empty after a success.
    const std::string& GetOpenFailure() const { return m_OpenFailure; }

    // Creates (object null) or fills the object of the path ID; a missing or destroyed entry
    // leaves the pointer unchanged.
    void ReadObject(SInt32 pathID, SInt32 instanceID, ObjectCreationMode mode, bool isPersistent, Object** object);

    // Every entry that is not destroyed and whose class has a factory.
    // With classIDs, each listed object's class ID beside its path ID.
    void CollectLoadablePathIDs(std::vector<SInt32>& pathIDs, std::vector<int>* classIDs = NULL) const;
    // -1 when there is no such entry.
    int ClassIDOfObject(SInt32 pathID) const;
    bool IsObjectAvailable(SInt32 pathID) const;
    bool MarkObjectDestroyed(SInt32 pathID);
    // 0 for an empty table.
    SInt32 LastPathID() const;
    // The entry of the path ID, or null.
    const ObjectTableEntry* FindObject(SInt32 pathID) const;

    void AppendExternal(const ExternalFileRef& external);
    // By index in table order (file ID index + 1).
    const ExternalFileRef& ExternalAt(size_t index) const { return m_Externals[index]; }
    size_t GetExternalCount() const { return m_Externals.size(); }

    const ObjectTable& GetObjectTable() const { return m_Objects; }
    CacheReaderBase* GetReader() const { return m_ReadFile; }
    ResourceImage* GetResourceImage(int group) const;
    size_t GetBaseOffset() const { return m_BaseOffset; }
    UInt32 GetOptions() const { return m_Options; }
    int GetTargetPlatform() const { return m_TargetPlatform; }
    bool IsBigEndian() const { return m_FileEndianess != 0; }
    bool IsDirty() const { return m_IsDirty; }
    bool IsMemorySource() const { return m_MemoryStream; }
    bool IsStream() const { return m_CachedFileStream; }
    void SetIsStream(bool stream) { m_CachedFileStream = stream; }
    const std::string& GetEngineVersion() const { return m_EngineVersion; }

private:
    bool ReadHeader();
    // On failure failedAt is the position in the metadata block where reading stopped.
    template<bool kSwap>
    bool ReadMetadata(UInt32 version, UInt64 dataOffset, const UInt8* data, size_t size, UInt64 objectLimit, size_t& failedAt);
    bool FailOpening(const std::string& reason);
    ObjectTable::iterator LowerBound(SInt32 pathID);
    ObjectTable::const_iterator LowerBound(SInt32 pathID) const;

    size_t m_BaseOffset;
    ObjectTable m_Objects;
    UInt8 m_FileEndianess;
    bool m_IsDirty;
    bool m_MemoryStream;
    bool m_CachedFileStream;
    UInt32 m_Options;
    int m_TargetPlatform;
    std::vector<ExternalFileRef> m_Externals;
    CacheReaderBase* m_ReadFile;
    ResourceImage* m_ResourceImages[3];
    std::string m_EngineVersion;
    std::string m_OpenFailure;
};

// Why the path cannot be read as a file ("missing", "not a regular file", "unreadable: ..."), or
// empty when it is a readable regular file.
std::string DescribeUnreadableFile(const std::string& path);
