/*
 * Opens a serialized object file from disk or from memory blocks, checks it and then serves single
 * objects from it. Both opening calls install a reader and go through ReadFileInfo to ReadHeader,
 * which locates the metadata block and hands a copy of it to ReadMetadata in the file's byte
 * order. That fills the external table and the object table, which the lookups search by path ID
 * and ReadObject uses to find an object's bytes. The searches need the object table in ascending
 * path ID order. A failed opening returns false and leaves its reason in m_OpenFailure.
 */
#include "Runtime/Persistence/SerializedFile.h"

#include <algorithm>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/Serialize/FileCacherRead.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Serialize/SwapEndianBytes.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

const char* const kSerializedFileEngineVersion = "3.5.7f6";
const char* const kTypeTreesIgnoredMessage =
    "Serialized file contains typetree's but the target can't use them. Will ignore typetrees.";

// The swap is unconditional, so a second call on the same header would undo the first.
void SwapSerializedFileHeader(SerializedFileHeader& header)
{
    SwapEndianBytes(header.m_MetadataSize);
    SwapEndianBytes(header.m_FileSize);
    SwapEndianBytes(header.m_Version);
    SwapEndianBytes(header.m_DataOffset);
}

namespace
{
// A cursor over the metadata block: every read that would pass its end fails.
template<bool kSwap>
class MetadataReader
{
public:
    MetadataReader(const UInt8* data, size_t size) : m_Data(data), m_Size(size), m_Position(0) {}

    template<class T>
    bool Read(T& value)
    {
        // m_Position never passes m_Size, so this subtraction cannot wrap, whereas adding
        // sizeof(T) to the position could. A failed read zeroes the value and leaves the position
        // at the start of the field that did not fit, which is the place ReadHeader reports.
        if (m_Size - m_Position < sizeof(T))
        {
            value = T();
            return false;
        }
        // Strings of any length come before the numbers, so a field may lie at an unaligned
        // address; memcpy copes with that where a pointer cast would not.
        memcpy(&value, m_Data + m_Position, sizeof(T));
        m_Position += sizeof(T);
        if (kSwap)
            SwapEndianBytes(value);
        return true;
    }

    // Bytes up to the NUL or the end of the block; the position moves past the NUL.
    std::string ReadString()
    {
        // Reading a string cannot fail: at the end of the block it gives an empty one, and an
        // unterminated one stops at the block's end.
        const UInt8* begin = m_Data + m_Position;
        const UInt8* end = m_Data + m_Size;
        const UInt8* nul = std::find(begin, end, (UInt8)0);
        std::string text(reinterpret_cast<const char*>(begin), nul - begin);
        m_Position = nul == end ? m_Size : (size_t)(nul - m_Data) + 1;
        return text;
    }

    size_t Left() const { return m_Size - m_Position; }
    size_t Position() const { return m_Position; }

private:
    const UInt8* m_Data;
    size_t m_Size;
    size_t m_Position;
};

// Leaves the reader's position in the target when the metadata parse returns.
template<bool kSwap>
struct PositionOnReturn
{
    const MetadataReader<kSwap>& reader;
    size_t& target;
    // The destructor runs on every return path of ReadMetadata, so the early returns need not set
    // the position themselves. The reader must be declared before this object so that it is still
    // alive here.
    ~PositionOnReturn() { target = reader.Position(); }
};

bool IsExpectedEngineVersion(const std::string& version)
{
    // With a newline in the string, only what follows the first one counts and must be exactly
    // "1": "3.5.7f6\n1" passes and "3.5.7f6\n2" does not. Without a newline the whole string must
    // equal the engine version.
    size_t newline = version.find('\n');
    if (newline != std::string::npos)
        return version.compare(newline + 1, std::string::npos, "1") == 0;
    return version == kSerializedFileEngineVersion;
}
} // namespace

std::string DescribeUnreadableFile(const std::string& path)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::string("missing") : std::string("unreadable: ") + strerror(errno);
    if (!S_ISREG(status.st_mode))
        return "not a regular file";
    // stat succeeds without read permission on the file itself, so only opening it shows whether
    // it can be read. O_NONBLOCK keeps the call from hanging if the path has become a FIFO since
    // the check above.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::string("unreadable: ") + strerror(errno);
    close(fd);
    return std::string();
}

// The image slots and the reader start as null because the opening calls and the destructor pass
// them to VORNA_DELETE without a check. The target platform stays -2 until a metadata block of
// version 8 or later gives one.
SerializedFile::SerializedFile()
    : m_BaseOffset(0), m_FileEndianess(0), m_IsDirty(false), m_MemoryStream(false), m_CachedFileStream(false),
      m_Options(0), m_TargetPlatform(-2), m_ReadFile(NULL)
{
    m_ResourceImages[0] = m_ResourceImages[1] = m_ResourceImages[2] = NULL;
}

SerializedFile::~SerializedFile()
{
    VORNA_DELETE(m_ReadFile, kMemFile);
    for (int i = 0; i < kResourceImageGroupCount; i++)
        VORNA_DELETE(m_ResourceImages[i], kMemResource);
}

bool SerializedFile::OpenFile(const std::string& path, ResourceImage* const* images, size_t cacheBlockSize,
                              size_t maxCachedBlocks, UInt32 options, size_t baseOffset)
{
    // The images are taken over before anything is checked, so they belong to this object even
    // when the opening then fails. Those of an earlier opening are released first.
    for (int i = 0; i < kResourceImageGroupCount; i++)
    {
        VORNA_DELETE(m_ResourceImages[i], kMemResource);
        m_ResourceImages[i] = images != NULL ? images[i] : NULL;
    }
    VORNA_DELETE(m_ReadFile, kMemFile);
    m_ReadFile = VORNA_NEW(FileCacherRead, kMemFile)(path, cacheBlockSize, maxCachedBlocks);
    m_BaseOffset = baseOffset;
    return ReadFileInfo(options);
}

bool SerializedFile::OpenMemoryBlocks(const std::string& name, UInt8** blocks, size_t totalLength, size_t baseOffset, UInt32 options)
{
    // Set before ReadFileInfo because ReadHeader looks at it to decide whether a short source has
    // a path worth examining.
    m_MemoryStream = true;
    VORNA_DELETE(m_ReadFile, kMemFile);
    m_ReadFile = VORNA_NEW(MemoryCacherReadBlocks, kMemFile)(blocks, totalLength, kMemoryBlocksCacheSize);
    m_BaseOffset = baseOffset;
    return ReadFileInfo(options);
}

bool SerializedFile::FailOpening(const std::string& reason)
{
    m_OpenFailure = reason;
    return false;
}

bool SerializedFile::ReadFileInfo(UInt32 options)
{
    m_OpenFailure.clear();
    m_Options = options | kSerializedFileOption;
    // Only a starting value: ReadHeader replaces it with the byte order mark found in the file.
    m_FileEndianess = (options & kBigEndianOption) ? 1 : 0;
    // Without a reader there is nothing to check, so this succeeds and leaves the tables as they
    // were.
    if (m_ReadFile == NULL)
        return true;
    return ReadHeader();
}

bool SerializedFile::ReadHeader()
{
    const UInt64 sourceLength = m_ReadFile->GetFileLength();
    const UInt64 base = m_BaseOffset;
    if (sourceLength <= 19 || base + kSerializedFileHeaderSize > sourceLength)
    {
        // A file that is missing or cannot be opened may show up only as too short a length, so
        // the path is examined first to give the more exact reason. Memory blocks have no path to
        // examine.
        std::string unreadable = m_MemoryStream ? std::string() : DescribeUnreadableFile(m_ReadFile->GetPathName());
        if (!unreadable.empty())
            return FailOpening(unreadable);
        return FailOpening(Format("damaged at offset %llu: the file ends inside its header", (unsigned long long)sourceLength));
    }

    SerializedFileHeader header;
    ReadThroughCache(*m_ReadFile, &header, m_BaseOffset, sizeof(header));
    SwapSerializedFileHeader(header);
    if (header.m_MetadataSize == 0xFFFFFFFFu || header.m_Version == 1 || header.m_Version > kCurrentSerializedFileVersion)
        return FailOpening(Format("not a data file: its header gives format version %u", header.m_Version));

    // The sizes are widened to 64 bits so that the sums below cannot wrap. In 32 bits a metadata
    // size of 0xFFFFFFF0 plus the 20 header bytes would give 4 and pass the check.
    const UInt64 fileSize = header.m_FileSize;
    const UInt64 metadataSize = header.m_MetadataSize;
    UInt64 metadataStart, metadataLength, dataOffset, objectLimit;
    UInt8 endianess;
    // In this version the metadata follows the header and the objects are placed by the data
    // offset. With a file size of 1000 and a metadata size of 200, the metadata fills bytes 20 to
    // 219 and an object may end at 1000 at the latest.
    if (header.m_Version == kCurrentSerializedFileVersion)
    {
        if (base + fileSize > sourceLength)
            return FailOpening(Format("damaged at offset %llu: the file ends before the %llu bytes its header gives", (unsigned long long)(sourceLength - base),
                                      (unsigned long long)fileSize));
        if (header.m_DataOffset > fileSize || kSerializedFileHeaderSize + metadataSize > fileSize)
            return FailOpening("not a data file: its header's sizes do not fit in the file");
        endianess = header.m_Endianess;
        metadataStart = kSerializedFileHeaderSize;
        metadataLength = metadataSize;
        dataOffset = header.m_DataOffset;
        objectLimit = fileSize;
    }
    else
    {
        if (base + fileSize > sourceLength)
            return FailOpening(Format("damaged at offset %llu: the file ends before the %llu bytes its header gives", (unsigned long long)(sourceLength - base),
                                      (unsigned long long)fileSize));
        // An empty block must be refused here: it has no room for the byte order mark, and the
        // length metadataSize - 1 below would wrap.
        if (metadataSize == 0 || metadataSize > fileSize)
            return FailOpening("not a data file: its header's sizes do not fit in the file");
        // Older versions keep the metadata at the end, with the byte order mark as its first byte.
        // With a file size of 1000 and a metadata size of 200, the mark is at 800, the tables take
        // the 199 bytes from 801 on, and objects must end by 800.
        ReadThroughCache(*m_ReadFile, &endianess, (size_t)(base + fileSize - metadataSize), 1);
        metadataStart = fileSize - metadataSize + 1;
        metadataLength = metadataSize - 1;
        dataOffset = 0;
        objectLimit = fileSize - metadataSize;
    }
    // Offset 16 is where the mark follows the header's four 4-byte words.
    if (endianess > 1)
        return FailOpening(Format("damaged at offset %llu: the byte order mark is %u", (unsigned long long)(header.m_Version == kCurrentSerializedFileVersion ? 16 : fileSize - metadataSize),
                                  (unsigned)endianess));
    m_FileEndianess = endianess;

    dynamic_array<UInt8> metadata(kMemSerialization);
    metadata.resize_uninitialized((size_t)metadataLength);
    ReadThroughCache(*m_ReadFile, metadata.data(), (size_t)(base + metadataStart), (size_t)metadataLength);
    size_t failedAt = 0;
    // The byte order is known only at run time, while ReadMetadata takes it as a template
    // argument, so both variants exist and one is picked here.
    bool parsed = m_FileEndianess != 0
        ? ReadMetadata<true>(header.m_Version, dataOffset, metadata.data(), metadata.size(), objectLimit, failedAt)
        : ReadMetadata<false>(header.m_Version, dataOffset, metadata.data(), metadata.size(), objectLimit, failedAt);
    if (!parsed)
    {
        // ReadMetadata fills the tables as it goes, so a failure can leave them half read.
        // Clearing them keeps lookups from finding entries of a refused file.
        m_Objects.clear();
        m_Externals.clear();
        ErrorString(Format("Failed to read file '%s' because it is corrupted.", m_ReadFile->GetPathName().c_str()));
        return FailOpening(Format("damaged at offset %llu: its object and file tables do not read", (unsigned long long)(metadataStart + failedAt)));
    }
    return true;
}

// Fields are read strictly in file order, and the version decides which are present: the external
// GUID and type from 5, the secondary path from 6, the engine version and the long path ID flag
// from 7, the platform from 8. Skipping or adding a read shifts everything after it.
template<bool kSwap>
bool SerializedFile::ReadMetadata(UInt32 version, UInt64 dataOffset, const UInt8* data, size_t size, UInt64 objectLimit, size_t& failedAt)
{
    MetadataReader<kSwap> in(data, size);
    PositionOnReturn<kSwap> position = { in, failedAt };

    if (version >= 7)
        m_EngineVersion = in.ReadString();

    if (version >= 8)
    {
        SInt32 platform;
        if (!in.Read(platform))
            return false;
        // Stored before the comparison, so GetTargetPlatform reports the platform even of a file
        // refused for it.
        m_TargetPlatform = platform;
        if (platform != kTargetPlatform)
        {
            ErrorString(Format("The file can not be loaded because it was created for another build target that is not compatible with this platform.\n"
                               "Please make sure to build asset bundles using the build target platform that it is used by.\n"
                               "File's Build target is: %d\n",
                               platform));
            return false;
        }
    }

    SInt32 typeTreeCount;
    if (!in.Read(typeTreeCount))
        return false;
    if (typeTreeCount != 0)
        ErrorString(kTypeTreesIgnoredMessage);

    SInt32 longPathIDs = 0;
    if (version >= 7 && !in.Read(longPathIDs))
        return false;

    SInt32 objectCount;
    if (!in.Read(objectCount))
        return false;
    // A record is an 8- or 4-byte path ID, three 4-byte fields and two 2-byte ones, so 24 or 20
    // bytes. Checking the count against the bytes left, before reserving, stops a damaged count
    // from causing a huge allocation: 100 bytes left allow at most 5 short records.
    const size_t recordSize = longPathIDs ? 24 : 20;
    if (objectCount < 0 || (size_t)objectCount > in.Left() / recordSize)
        return false;
    m_Objects.clear();
    m_Objects.reserve((size_t)objectCount);
    for (SInt32 i = 0; i < objectCount; i++)
    {
        SInt32 pathID;
        if (longPathIDs)
        {
            SInt64 longID;
            if (!in.Read(longID))
                return false;
            // The table is keyed by 32-bit IDs, so only the low half is kept: 0x100000005 becomes
            // 5.
            pathID = (SInt32)(UInt32)(UInt64)longID;
        }
        else if (!in.Read(pathID))
            return false;
        SInt32 byteStart, byteSize, typeID;
        SInt16 classID;
        UInt16 destroyed;
        if (!in.Read(byteStart) || !in.Read(byteSize) || !in.Read(typeID) || !in.Read(classID) || !in.Read(destroyed))
            return false;
        // The sum is made in 64 bits and the sign is checked before the unsigned comparison. With
        // a data offset of 4096, a byteStart of 100 and a size of 50, the object spans 4196 to
        // 4246, and 4246 must not exceed objectLimit.
        const SInt64 start = (SInt64)dataOffset + byteStart;
        if (start < 0 || byteSize < 0 || (UInt64)start + (UInt64)byteSize > objectLimit)
            return false;
        ObjectTableEntry entry;
        entry.byteStart = start;
        entry.byteSize = byteSize;
        entry.typeID = typeID;
        entry.classID = classID;
        entry.isDestroyed = destroyed;
        m_Objects.push_back(std::make_pair(pathID, entry));
    }

    // The engine version matters only when there are objects to read, no type trees are announced
    // and the file was not opened as builtin resources. A file with an empty object table passes
    // with any version.
    if (!m_Objects.empty() && typeTreeCount == 0 && (m_Options & kBuiltinResourcesOption) == 0 &&
        !IsExpectedEngineVersion(m_EngineVersion))
    {
        ErrorString(Format("Invalid serialized file version. File: \"%s\". Expected version: %s. Actual version: %s.",
                           m_ReadFile->GetPathName().c_str(), kSerializedFileEngineVersion, m_EngineVersion.c_str()));
        return false;
    }

    SInt32 externalCount;
    if (!in.Read(externalCount))
        return false;
    // Each external has at least one string, which takes at least its NUL byte, so a count above
    // the bytes left cannot be right and is refused before the resize.
    if (externalCount < 0 || (size_t)externalCount > in.Left())
        return false;
    m_Externals.clear();
    m_Externals.resize((size_t)externalCount);
    for (SInt32 i = 0; i < externalCount; i++)
    {
        ExternalFileRef& external = m_Externals[i];
        if (version >= 6)
            external.secondaryPath = in.ReadString();
        if (version >= 5)
        {
            for (int word = 0; word < 4; word++)
            {
                UInt32 value;
                if (!in.Read(value))
                    return false;
                external.guid.data[word] = value;
            }
            if (!in.Read(external.type))
                return false;
        }
        external.pathName = in.ReadString();
    }

    // From version 5 on one more string follows the externals; it is read and dropped.
    if (version >= 5)
        in.ReadString();
    return true;
}

SerializedFile::ObjectTable::iterator SerializedFile::LowerBound(SInt32 pathID)
{
    // The cast selects the const overload; without it this method would call itself forever. The
    // distance from the beginning turns the const result into a mutable iterator.
    return m_Objects.begin() + (static_cast<const SerializedFile*>(this)->LowerBound(pathID) - m_Objects.cbegin());
}

SerializedFile::ObjectTable::const_iterator SerializedFile::LowerBound(SInt32 pathID) const
{
    // Path IDs are usually numbered on from the first: the entry at the offset is the answer
    // when it has the ID and the one before it a lower one.
    if (!m_Objects.empty())
    {
        // The subtraction is done in 64 bits because two 32-bit IDs can lie further apart than
        // SInt32 holds. With IDs 1, 2, 3, 5, looking for 3 gives offset 2 and hits at once;
        // looking for 5 gives offset 4, past the end, and falls back to the binary search.
        const SInt64 offset = (SInt64)pathID - m_Objects.front().first;
        if (offset >= 0 && offset < (SInt64)m_Objects.size() && m_Objects[(size_t)offset].first == pathID &&
            (offset == 0 || m_Objects[(size_t)offset - 1].first < pathID))
            return m_Objects.cbegin() + offset;
    }
    return std::lower_bound(m_Objects.begin(), m_Objects.end(), pathID,
                            [](const ObjectTable::value_type& entry, SInt32 id) { return entry.first < id; });
}

const ObjectTableEntry* SerializedFile::FindObject(SInt32 pathID) const
{
    ObjectTable::const_iterator found = LowerBound(pathID);
    // LowerBound gives the first entry not below the ID, which may be a higher one or the end, so
    // the ID must be compared. Destroyed entries are returned too; callers check isDestroyed
    // themselves.
    if (found == m_Objects.end() || found->first != pathID)
        return NULL;
    return &found->second;
}

void SerializedFile::ReadObject(SInt32 pathID, SInt32 instanceID, ObjectCreationMode mode, bool isPersistent, Object** objectPtr)
{
    const ObjectTableEntry* entry = FindObject(pathID);
    if (entry == NULL || entry->isDestroyed != 0 || m_ReadFile == NULL)
        return;

    Object* object = *objectPtr;
    if (object == NULL)
    {
        // The new object is stored in the caller's pointer before its data is read, so the caller
        // holds it even if the read goes wrong. When the class cannot be produced the pointer
        // stays null.
        object = Object::CreateObjectByClassID(entry->classID, instanceID, kMemBaseObject, mode);
        if (object == NULL)
        {
            ErrorString("Could not produce class with ID " + IntToString(entry->classID));
            return;
        }
        *objectPtr = object;
    }

    int options = (int)m_Options | kReadWriteFromSerializedFile;
    if (m_FileEndianess != 0)
        options |= kSwapEndianess;
    if (mode == CreateWithoutRegistering)
        options |= kThreadedSerialization;

    object->SetIsPersistent(isPersistent);

    if (m_FileEndianess == 0)
    {
        StreamReadTransfer transfer;
        transfer.SetFlags(options);
        transfer.SetResourceImages(m_ResourceImages[kResourceImageGroupGPU], m_ResourceImages[kResourceImageGroupDefault],
                                   m_ResourceImages[kResourceImageGroupStreamed]);
        CachedReader& reader = transfer.GetCachedReader();
        // byteStart already includes the data offset, so only the position of the serialized file
        // within its source is added.
        const size_t start = m_BaseOffset + (size_t)entry->byteStart;
        reader.BeginReading(*m_ReadFile, start, (size_t)entry->byteSize);
        object->TransferStreamRead(transfer);
        const size_t end = reader.EndReading();
        const SInt64 bytesRead = (SInt64)end - (SInt64)start;
        // The object must consume exactly its recorded size. A difference is logged but the object
        // is kept; script behaviours get their own message because their layout depends on the
        // script's fields.
        if (bytesRead != entry->byteSize)
        {
            if (entry->classID == ClassID(MonoBehaviour))
                ErrorStringObject(Format("A script behaviour has a different serialization layout when loading. (Read %d bytes but expected %d bytes)\n"
                                         "Did you #ifdef VORNA_EDITOR a section of your serialized properties in any of your scripts?",
                                         (int)bytesRead, (int)entry->byteSize),
                                  object);
            else
                ErrorStringObject(Format("Mismatched serialization in the builtin class '%s'. (Read %d bytes but expected %d bytes)",
                                         object->GetClassName().c_str(), (int)bytesRead, (int)entry->byteSize),
                                  object);
        }
    }

    if (m_Options & kBuiltinResourcesOption)
        object->SetHideFlags(0xF);
}

// Results are appended to what the vectors already hold, in table order. A path ID and its class
// ID share an index only if both vectors had the same length on entry.
void SerializedFile::CollectLoadablePathIDs(std::vector<SInt32>& pathIDs, std::vector<int>* classIDs) const
{
    pathIDs.reserve(pathIDs.size() + m_Objects.size());
    if (classIDs != NULL)
        classIDs->reserve(classIDs->size() + m_Objects.size());
    for (ObjectTable::const_iterator i = m_Objects.begin(); i != m_Objects.end(); ++i)
    {
        if (i->second.isDestroyed != 0)
            continue;
        Object::RTTI* rtti = Object::ClassIDToRTTI(i->second.classID);
        if (rtti == NULL || rtti->factory == NULL)
            continue;
        pathIDs.push_back(i->first);
        if (classIDs != NULL)
            classIDs->push_back(i->second.classID);
    }
}

int SerializedFile::ClassIDOfObject(SInt32 pathID) const
{
    const ObjectTableEntry* entry = FindObject(pathID);
    // A destroyed entry still gives its class ID, and one added by MarkObjectDestroyed gives 0, so
    // a result other than -1 does not mean that the object can be loaded.
    return entry != NULL ? entry->classID : -1;
}

bool SerializedFile::IsObjectAvailable(SInt32 pathID) const
{
    const ObjectTableEntry* entry = FindObject(pathID);
    return entry != NULL && entry->isDestroyed == 0;
}

// Returns whether the path ID already had an entry, even one destroyed before. An unknown ID gets
// a destroyed entry of its own, and the table counts as dirty either way.
bool SerializedFile::MarkObjectDestroyed(SInt32 pathID)
{
    m_IsDirty = true;
    ObjectTable::iterator found = LowerBound(pathID);
    if (found != m_Objects.end() && found->first == pathID)
    {
        found->second.isDestroyed = 1;
        return true;
    }
    ObjectTableEntry entry;
    entry.byteStart = 0;
    entry.byteSize = 0;
    entry.typeID = 0;
    entry.classID = 0;
    entry.isDestroyed = 1;
    // Inserting at the lower bound keeps the order the searches need: marking 4 in a table of 1,
    // 2, 5 puts it before 5. The insertion can move entries, so pointers obtained from FindObject
    // earlier must not be used afterwards.
    m_Objects.insert(found, std::make_pair(pathID, entry));
    return false;
}

SInt32 SerializedFile::LastPathID() const
{
    // The last entry has the highest ID because the table is sorted; destroyed entries count as
    // well.
    return m_Objects.empty() ? 0 : m_Objects.back().first;
}

void SerializedFile::AppendExternal(const ExternalFileRef& external)
{
    // The position fixes the file ID: appended to a table of two, the reference becomes file ID 3.
    // Duplicates are not looked for, and references obtained from ExternalAt may become invalid.
    m_Externals.push_back(external);
}

ResourceImage* SerializedFile::GetResourceImage(int group) const
{
    if (group < 0 || group >= kResourceImageGroupCount)
        return NULL;
    // Null means either a group out of range or a group without an image. The image remains owned
    // by this object.
    return m_ResourceImages[group];
}
