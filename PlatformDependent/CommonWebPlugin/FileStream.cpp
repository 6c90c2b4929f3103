/*
 * Takes a web-data body in pieces, decompresses it if needed, keeps it in fixed-size memory blocks
 * or passes it to a subclass, and parses the directory at its start into a file list. A compressed
 * body goes through ProcessData, ReadLzmaHeader for the first piece, Decompress and the subclass's
 * ProcessDecompressedData; a raw body is copied straight into the blocks. Other threads may read
 * the results meanwhile: m_Mutex guards the error text and file list, while the processed size is
 * an atomic that, for accepted bytes, is stored after the copy. Once an error is set, further data
 * is ignored.
 */
#include "PlatformDependent/CommonWebPlugin/FileStream.h"

#include <lzma.h>
#include <string.h>

#include <algorithm>
#include <set>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/Word.h"
#include "PlatformDependent/CommonWebPlugin/WebStreamHeader.h"

// FileStream.h only forward-declares this type, so code that includes the header doesn't need
// lzma.h.
struct LzmaDecoderState
{
    lzma_stream stream;
};

namespace
{
const char kDirectoryError[] = "Invalid Vorna Web File (Can't read Directory).";
const size_t kDictionaryBlockSize = 8388608;

// Gives ReadDirectory a key under which "Data" and "data" count as the same file.
std::string LowerCaseName(std::string name)
{
    for (char& c : name)
        c = ToLower(c);
    return name;
}

// Guards s_KeptDictionary and s_KeptDictionaryLent. The two counters are atomics because their
// getters read them without this lock.
Mutex s_DictionaryMutex;
// Allocated on first demand and then kept for later decoders; LzmaFree never gives it back to the
// heap.
void* s_KeptDictionary = NULL;
bool s_KeptDictionaryLent = false;
std::atomic<int> s_KeptDictionaryLoans(0);
std::atomic<int> s_OtherDictionaryAllocations(0);

// Serves liblzma's allocations. A request of exactly 8388608 bytes gets the kept block unless
// another decoder holds it. A second such request meanwhile, or one for which the kept block can't
// be allocated, is counted and goes to the heap like any other size.
void* LzmaAlloc(void*, size_t count, size_t size)
{
    // Without this check the product could wrap around and yield a block smaller than the decoder
    // asked for.
    if (size != 0 && count > SIZE_MAX / size)
        return NULL;
    size_t bytes = count * size;
    if (bytes == kDictionaryBlockSize)
    {
        Mutex::AutoLock lock(s_DictionaryMutex);
        if (!s_KeptDictionaryLent)
        {
            if (s_KeptDictionary == NULL)
                s_KeptDictionary = VORNA_MALLOC_NULL(kMemFile, kDictionaryBlockSize);
            if (s_KeptDictionary != NULL)
            {
                s_KeptDictionaryLent = true;
                s_KeptDictionaryLoans++;
                return s_KeptDictionary;
            }
        }
        s_OtherDictionaryAllocations++;
    }
    // A zero-byte request is raised to one byte, since liblzma reads a null result as out of
    // memory.
    return MallocWithLabel(bytes == 0 ? 1 : bytes, 16, kMemFile, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__);
}

// The kept block is recognised by its address and only marked as free to lend again; everything
// else goes back to the heap, outside the lock.
void LzmaFree(void*, void* pointer)
{
    if (pointer == NULL)
        return;
    {
        Mutex::AutoLock lock(s_DictionaryMutex);
        if (pointer == s_KeptDictionary)
        {
            s_KeptDictionaryLent = false;
            return;
        }
    }
    VORNA_FREE(kMemFile, pointer);
}

// Memory obtained through this allocator has to be released through LzmaFree, as ReadLzmaHeader
// does with the filter options, because the pointer may be the kept block.
const lzma_allocator s_LzmaAllocator = { &LzmaAlloc, &LzmaFree, NULL };
} // namespace

// Refusing separators and dot names keeps a file inside the folder it is written to. The reserved
// names are compared without case, as a file system that ignores case would map "__LOCK" onto the
// writer's own "__lock".
bool IsAcceptableWebStreamFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        return false;
    if (StrICmp(name, "__info") == 0 || StrICmp(name, "__lock") == 0)
        return false;
    return !IsFileCreated(AppendPathName(GetDataFolder(), name));
}

FileStream::FileStream() : m_HasError(false), m_HasStorageError(false), m_DirectoryInvalid(false)
{
}

FileStream::~FileStream()
{
}

void FileStream::SetError(const std::string& error)
{
    Mutex::AutoLock lock(m_Mutex);
    if (m_Error.empty())
        m_Error = error;
    m_HasError.store(true);
}

// If a parse error came first, its text stays and m_HasStorageError remains false: the flag
// describes the error that GetError returns.
void FileStream::SetStorageError(const std::string& error)
{
    Mutex::AutoLock lock(m_Mutex);
    if (m_Error.empty())
    {
        m_Error = error;
        m_HasStorageError.store(true);
    }
    m_HasError.store(true);
}

// Leaves m_DirectoryInvalid as it is, so a directory once refused is still not forgiven after this
// call.
void FileStream::ClearError()
{
    Mutex::AutoLock lock(m_Mutex);
    m_Error.clear();
    m_HasError.store(false);
    m_HasStorageError.store(false);
}

std::string FileStream::GetError() const
{
    Mutex::AutoLock lock(m_Mutex);
    return m_Error;
}

bool FileStream::HasError() const
{
    return m_HasError.load();
}

// The list is a copy, but each entry's blocks pointer still refers to the stream's own table,
// which is freed with the stream.
std::vector<FileStream::FileEntry> FileStream::GetFiles() const
{
    Mutex::AutoLock lock(m_Mutex);
    return m_Files;
}

// Parses a count, then a name, start and size for each entry, into a local list that replaces
// m_Files only at the end, so readers never see half a directory. Running out of bytes is an
// incomplete directory, which callers may forgive; a bad entry also sets m_DirectoryInvalid, which
// they may not.
bool FileStream::ReadDirectory(const UInt8* bytes, size_t length)
{
    std::vector<FileEntry> files;
    const UInt8* cursor = bytes;
    const UInt8* end = bytes + length;
    UInt32 count = 0;
    bool complete = ReadWebStreamU32(cursor, end, count);
    std::set<std::string> names;
    for (UInt32 i = 0; complete && i < count; i++)
    {
        FileEntry entry;
        UInt32 start = 0, size = 0;
        if (!ReadWebStreamString(cursor, end, entry.name) || !ReadWebStreamU32(cursor, end, start) || !ReadWebStreamU32(cursor, end, size))
        {
            complete = false;
            break;
        }
        // Added in 64 bits because a 32-bit sum could wrap: start 0xFFFFFFFF with size 2 would end
        // at 1 and pass the range check.
        const UInt64 entryEnd = UInt64(start) + size;
        if (entryEnd > GetExpectedSize() || !IsAcceptableWebStreamFileName(entry.name) || !names.insert(LowerCaseName(entry.name)).second)
        {
            // SetError locks m_Mutex again while it is held here, so the mutex has to be
            // recursive.
            Mutex::AutoLock lock(m_Mutex);
            m_DirectoryInvalid = true;
            m_Files.clear();
            SetError(Format("Invalid Vorna Web File (Directory entry '%s' at %u, %u bytes, refused).", entry.name.c_str(), start, size));
            return false;
        }
        // An entry whose bytes haven't all arrived is left out without failing the parse. The
        // memory kinds pick it up when the directory is read again later, since each successful
        // read rebuilds the whole list.
        if (!MayRecordEntry(entryEnd))
            continue;
        entry.start = start;
        entry.end = UInt32(entryEnd);
        entry.blocks = GetBlockTable();
        files.push_back(entry);
    }
    Mutex::AutoLock lock(m_Mutex);
    if (!complete)
    {
        m_Files.clear();
        SetError(kDirectoryError);
        return false;
    }
    m_Files.swap(files);
    return true;
}

// Parses the first block only, so a directory in memory has to fit in its 102400 bytes. With no
// blocks yet there is nothing to judge, and the call succeeds with the file list unchanged.
bool FileStream::ReadDirectoryFromFirstBlock(UInt8** blocks, UInt32 available, bool forgiveIncomplete)
{
    if (blocks == NULL)
        return true;
    // Leaving early on an older error ensures that the clearing below can only remove the one
    // ReadDirectory has just set.
    const bool hadError = HasError();
    if (hadError)
        return false;
    if (ReadDirectory(blocks[0], std::min<UInt32>(available, kBlockSize)))
        return true;
    Mutex::AutoLock lock(m_Mutex);
    if (forgiveIncomplete && !m_DirectoryInvalid)
    {
        m_Error.clear();
        m_HasError.store(false);
    }
    return false;
}

// The caller passes all bytes from the body's start each time, as parsing begins anew on every
// call. Before the final call, a directory that merely ran out of bytes has its error removed
// again, while a refused one keeps it.
bool FileStream::ReadDirectoryIncremental(const UInt8* bytes, size_t length, bool final)
{
    const bool hadError = HasError();
    if (hadError)
        return false;
    if (ReadDirectory(bytes, length))
        return true;
    Mutex::AutoLock lock(m_Mutex);
    if (!final && !m_DirectoryInvalid)
    {
        m_Error.clear();
        m_HasError.store(false);
    }
    return false;
}

// On failure the result is null, blockCount is 0 and error holds the text; on success the caller
// owns the table and frees it with FreeFileStreamBlocks and the same count.
UInt8** AllocateFileStreamBlocks(UInt32 expectedSize, int& blockCount, std::string& error)
{
    // One block more than the whole quotient covers the remainder: 250000 bytes give 2 + 1 = 3
    // blocks. An exact multiple gets a spare block, and size 0 still gets one.
    blockCount = int(expectedSize / FileStream::kBlockSize + 1);
    UInt8** blocks = static_cast<UInt8**>(VORNA_MALLOC_NULL(kMemFile, sizeof(UInt8*) * blockCount));
    if (blocks == NULL)
    {
        error = Format("Could not allocate decompress buffer blocks array (size %d)\n", int(expectedSize));
        ConsolePrintf("%s", error.c_str());
        blockCount = 0;
        return NULL;
    }
    for (int i = 0; i < blockCount; i++)
    {
        blocks[i] = static_cast<UInt8*>(MallocWithLabel(FileStream::kBlockSize, 16, kMemFile, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__));
        if (blocks[i] == NULL)
        {
            error = Format("Could not allocate small decompress buffer block (size %d)\n", int(FileStream::kBlockSize));
            ConsolePrintf("%s", error.c_str());
            // Only the first i blocks exist at this point, so only those are freed along with the
            // table.
            FreeFileStreamBlocks(blocks, i);
            blockCount = 0;
            return NULL;
        }
    }
    return blocks;
}

void FreeFileStreamBlocks(UInt8** blocks, int blockCount)
{
    if (blocks == NULL)
        return;
    for (int i = 0; i < blockCount; i++)
        VORNA_FREE(kMemFile, blocks[i]);
    VORNA_FREE(kMemFile, blocks);
}

// Splits the bytes at block borders: 30 bytes at position 102390 put 10 at the end of block 0 and
// 20 at the start of block 1. The range has to lie within the allocated blocks, as nothing is
// checked here.
void CopyIntoFileStreamBlocks(UInt8** blocks, UInt32 position, const UInt8* bytes, size_t length)
{
    while (length > 0)
    {
        UInt32 block = position / FileStream::kBlockSize;
        UInt32 offset = position % FileStream::kBlockSize;
        size_t take = std::min<size_t>(length, FileStream::kBlockSize - offset);
        memcpy(blocks[block] + offset, bytes, take);
        bytes += take;
        length -= take;
        position += UInt32(take);
    }
}

CompressedFileStream::CompressedFileStream() : m_DecoderReady(false), m_Decoder(NULL), m_ExpectedSize(0), m_Decompressed(0), m_Output(NULL)
{
}

CompressedFileStream::~CompressedFileStream()
{
    FreeDecoder();
}

int CompressedFileStream::GetKeptDictionaryLoanCount()
{
    return s_KeptDictionaryLoans.load();
}

int CompressedFileStream::GetOtherDictionaryAllocationCount()
{
    return s_OtherDictionaryAllocations.load();
}

// Can be called repeatedly, and also after a half-finished setup. lzma_end hands the decoder's
// memory to LzmaFree, without which a borrowed dictionary block would stay lent. With
// m_DecoderReady false, the next ProcessData would take its bytes for a new header.
void CompressedFileStream::FreeDecoder()
{
    if (m_Decoder != NULL)
    {
        lzma_end(&m_Decoder->stream);
        delete m_Decoder;
        m_Decoder = NULL;
    }
    if (m_Output != NULL)
    {
        VORNA_FREE(kMemFile, m_Output);
        m_Output = NULL;
    }
    m_DecoderReady = false;
}

// Builds a raw decoder from the 5 property bytes and the size that follows them. The filter
// options come from s_LzmaAllocator and are needed only until lzma_raw_decoder has run, so each
// path after decoding them releases them.
bool CompressedFileStream::ReadLzmaHeader(const UInt8* bytes, size_t length)
{
    if (length < kLzmaHeaderSize)
    {
        SetError(Format("Invalid Vorna Web File (LZMA header to short, got %d, needed %d).", int(length), int(kLzmaHeaderSize)));
        return false;
    }
    lzma_filter filters[2];
    filters[0].id = LZMA_FILTER_LZMA1EXT;
    filters[0].options = NULL;
    filters[1].id = LZMA_VLI_UNKNOWN;
    filters[1].options = NULL;
    lzma_ret result = lzma_properties_decode(&filters[0], &s_LzmaAllocator, bytes, 5);
    if (result != LZMA_OK)
    {
        SetError(Format("Invalid Vorna Web File (Couldn't Decode LZMA Header, Error %d, props: %02x%02x%02x%02x%02x)", int(result), bytes[0], bytes[1],
                        bytes[2], bytes[3], bytes[4]));
        return false;
    }
    lzma_options_lzma* options = static_cast<lzma_options_lzma*>(filters[0].options);
    // The size is little-endian: bytes 00 00 10 00 give 0x100000, or 1048576.
    m_ExpectedSize = UInt32(bytes[5]) | (UInt32(bytes[6]) << 8) | (UInt32(bytes[7]) << 16) | (UInt32(bytes[8]) << 24);
    // The size is given to the decoder, and this flag lets the stream carry an end marker as well.
    options->ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    options->ext_size_low = m_ExpectedSize;
    options->ext_size_high = 0;
    if (m_ExpectedSize > kMaxBodySize)
    {
        LzmaFree(NULL, options);
        SetError(Format("Invalid Vorna Web File (LZMA body of %u bytes, more than %u).", m_ExpectedSize, kMaxBodySize));
        return false;
    }
    m_Decoder = new LzmaDecoderState;
    m_Decoder->stream = LZMA_STREAM_INIT;
    m_Decoder->stream.allocator = &s_LzmaAllocator;
    result = lzma_raw_decoder(&m_Decoder->stream, filters);
    LzmaFree(NULL, options);
    if (result != LZMA_OK)
    {
        delete m_Decoder;
        m_Decoder = NULL;
        SetError(Format("Invalid Vorna Web File (Couldn't Decode LZMA Header, Error %d, props: %02x%02x%02x%02x%02x)", int(result), bytes[0], bytes[1],
                        bytes[2], bytes[3], bytes[4]));
        return false;
    }
    m_Output = static_cast<UInt8*>(VORNA_MALLOC_NULL(kMemFile, kOutputBufferSize));
    if (m_Output == NULL)
    {
        FreeDecoder();
        SetError("Invalid Vorna Web File (Could not allocate the decompression buffer).");
        return false;
    }
    m_DecoderReady = true;
    return true;
}

// The first piece has to contain the whole 13-byte header; a shorter one is an error and isn't
// kept to be joined with the next.
void CompressedFileStream::ProcessData(const UInt8* bytes, size_t length)
{
    if (HasError())
        return;
    if (!m_DecoderReady)
    {
        if (!ReadLzmaHeader(bytes, length))
            return;
        bytes += kLzmaHeaderSize;
        length -= kLzmaHeaderSize;
    }
    Decompress(bytes, length);
}

// Runs the decoder until the piece is used up, passing on at most kOutputBufferSize bytes per
// step. A step may consume input without producing output, which counts as progress.
void CompressedFileStream::Decompress(const UInt8* bytes, size_t length)
{
    while (length > 0 && !HasError())
    {
        const UInt32 done = GetProcessedSize();
        size_t room = kOutputBufferSize;
        // Caps the output at what the body still lacks, so the blocks can't overflow: for 300000
        // bytes the steps have room for 262144, then 37856, then 0. The subtraction can't wrap,
        // because done never passes m_ExpectedSize.
        if (m_ExpectedSize - done <= kOutputBufferSize)
            room = m_ExpectedSize - done;
        lzma_stream& decoder = m_Decoder->stream;
        decoder.next_in = bytes;
        decoder.avail_in = length;
        decoder.next_out = m_Output;
        decoder.avail_out = room;
        lzma_ret result = lzma_code(&decoder, LZMA_RUN);
        const size_t consumed = length - decoder.avail_in;
        const size_t produced = room - decoder.avail_out;
        // Input that goes on after the stream's end makes no progress.
        if ((result != LZMA_OK && result != LZMA_STREAM_END) || (consumed == 0 && produced == 0))
        {
            SetError("Invalid Vorna Web File (Decompression Failure).");
            return;
        }
        bytes += consumed;
        length -= consumed;
        if (produced > 0)
        {
            ProcessDecompressedData(m_Output, produced);
            if (HasError())
                return;
        }
        // Advanced only now because ProcessDecompressedData uses GetProcessedSize as the position
        // of its bytes. The release store lets a thread that reads the new size also see the bytes
        // below it.
        m_Decompressed.store(done + UInt32(produced), std::memory_order_release);
    }
}

void CompressedFileStream::Finish()
{
    FreeDecoder();
}

CompressedFileStreamMemory::CompressedFileStreamMemory() : m_Blocks(NULL), m_BlockCount(0)
{
}

CompressedFileStreamMemory::~CompressedFileStreamMemory()
{
    FreeFileStreamBlocks(m_Blocks.load(), m_BlockCount);
}

// The blocks are allocated on the first output, when ReadLzmaHeader has already set
// m_ExpectedSize. The release store publishes the table to GetBlockTable with its block pointers
// filled in.
void CompressedFileStreamMemory::ProcessDecompressedData(const UInt8* bytes, size_t length)
{
    UInt8** blocks = m_Blocks.load(std::memory_order_relaxed);
    if (blocks == NULL)
    {
        std::string error;
        blocks = AllocateFileStreamBlocks(m_ExpectedSize, m_BlockCount, error);
        if (blocks == NULL)
        {
            SetError(error);
            return;
        }
        m_Blocks.store(blocks, std::memory_order_release);
    }
    CopyIntoFileStreamBlocks(blocks, GetProcessedSize(), bytes, length);
}

bool CompressedFileStreamMemory::ReadDirectoryFromBlocks(bool forgiveIncomplete)
{
    return ReadDirectoryFromFirstBlock(GetBlockTable(), GetProcessedSize(), forgiveIncomplete);
}

UncompressedFileStream::UncompressedFileStream() : m_ExpectedSize(0), m_Received(0), m_BlockCount(0), m_Blocks(NULL)
{
}

UncompressedFileStream::~UncompressedFileStream()
{
    FreeFileStreamBlocks(m_Blocks.load(), m_BlockCount);
}

// SetExpectedSize has to come before the first bytes, since the blocks are allocated here from
// that size.
void UncompressedFileStream::ProcessData(const UInt8* bytes, size_t length)
{
    if (HasError() || length == 0)
        return;
    UInt8** blocks = m_Blocks.load(std::memory_order_relaxed);
    if (blocks == NULL)
    {
        std::string error;
        blocks = AllocateFileStreamBlocks(m_ExpectedSize, m_BlockCount, error);
        if (blocks == NULL)
        {
            SetError(error);
            return;
        }
        m_Blocks.store(blocks, std::memory_order_release);
    }
    const UInt32 before = GetProcessedSize();
    const UInt64 after = UInt64(before) + length;
    // A piece that would pass the expected size is not copied at all. The count still moves on,
    // held at 0xFFFFFFFF so that it can't wrap to a small value.
    if (after > m_ExpectedSize)
    {
        const UInt32 shown = after > 0xFFFFFFFFu ? 0xFFFFFFFFu : UInt32(after);
        ErrorString(Format("Processing more than expected, %d < %d", int(shown), int(m_ExpectedSize)));
        m_Received.store(shown, std::memory_order_release);
        return;
    }
    CopyIntoFileStreamBlocks(blocks, before, bytes, length);
    m_Received.store(UInt32(after), std::memory_order_release);
}

bool UncompressedFileStream::ReadDirectoryFromBlocks(bool forgiveIncomplete)
{
    return ReadDirectoryFromFirstBlock(GetBlockTable(), GetProcessedSize(), forgiveIncomplete);
}
