#include "PlatformDependent/CommonWebPlugin/VornaWebStream.h"

#include <string.h>

#include <algorithm>
#include <vector>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"
#include "PlatformDependent/CommonWebPlugin/FileStream.h"
#include "Runtime/WWW/WWW.h"

namespace
{
// Guards the update list, every stream's reference count and the creation of FileStreams.
Mutex s_StreamsMutex;
std::vector<VornaWebStream*> s_UpdateList;
std::atomic<int> s_LiveStreams(0);

Mutex s_PoolMutex;
std::vector<UInt8*> s_ChunkPool;

UInt8* NewChunk()
{
    {
        Mutex::AutoLock lock(s_PoolMutex);
        if (!s_ChunkPool.empty())
        {
            UInt8* chunk = s_ChunkPool.back();
            s_ChunkPool.pop_back();
            return chunk;
        }
    }
    return static_cast<UInt8*>(MallocWithLabel(VornaWebStream::kChunkSize, 16, kMemFile, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__));
}

// The pool serves the streams alive together: the last one to go frees it.
void FreePooledChunks()
{
    std::vector<UInt8*> chunks;
    {
        Mutex::AutoLock lock(s_PoolMutex);
        chunks.swap(s_ChunkPool);
    }
    for (UInt8* chunk : chunks)
        VORNA_FREE(kMemFile, chunk);
}
} // namespace

VornaWebStream::VornaWebStream(const char* cacheURL, int cacheVersion)
    : m_ChunksInUse(0), m_CacheURL(cacheURL != NULL ? cacheURL : ""), m_CacheVersion(cacheVersion), m_CompletedLevels(0), m_ReferenceCount(0),
      m_ReceivedBodyBytes(0), m_Ready(false), m_HeaderParsed(false), m_Abort(false), m_AllDataFed(false), m_Finished(false), m_Error(false),
      m_InUpdateList(false), m_FileStream(NULL), m_AssetBundleInstanceID(0)
{
    s_LiveStreams++;
    m_Thread.SetName("VornaWebStream");
    m_Thread.Run(&VornaWebStream::DecompressionThread, this);
    Mutex::AutoLock lock(s_StreamsMutex);
    s_UpdateList.push_back(this);
    m_InUpdateList = true;
}

VornaWebStream::~VornaWebStream()
{
    m_Abort.store(true);
    m_Events.Notify();
    m_Thread.WaitForExit(false);
    delete m_FileStream.load();
    m_FileStream.store(NULL);
    {
        Mutex::AutoLock lock(m_ChunkMutex);
        for (const Chunk& chunk : m_Chunks)
            ReleaseChunk(chunk.bytes);
        m_Chunks.clear();
    }
    LeaveUpdateList();
    if (--s_LiveStreams == 0)
        FreePooledChunks();
}

int VornaWebStream::GetLiveCount()
{
    return s_LiveStreams.load();
}

int VornaWebStream::GetPooledChunkCount()
{
    Mutex::AutoLock lock(s_PoolMutex);
    return int(s_ChunkPool.size());
}

void VornaWebStream::Retain()
{
    Mutex::AutoLock lock(s_StreamsMutex);
    m_ReferenceCount++;
}

void VornaWebStream::Release()
{
    bool destroy;
    {
        Mutex::AutoLock lock(s_StreamsMutex);
        destroy = --m_ReferenceCount <= 0;
    }
    // Outside the lock: the decompression thread may need it to finish.
    if (destroy)
        delete this;
}

void VornaWebStream::LeaveUpdateList()
{
    Mutex::AutoLock lock(s_StreamsMutex);
    if (!m_InUpdateList)
        return;
    s_UpdateList.erase(std::remove(s_UpdateList.begin(), s_UpdateList.end(), this), s_UpdateList.end());
    m_InUpdateList = false;
}

std::string VornaWebStream::GetError() const
{
    Mutex::AutoLock lock(m_ErrorMutex);
    return m_ErrorText;
}

void VornaWebStream::Fail(const std::string& error, bool abort)
{
    {
        Mutex::AutoLock lock(m_ErrorMutex);
        if (m_ErrorText.empty())
            m_ErrorText = error;
    }
    m_Error.store(true);
    if (abort)
        m_Abort.store(true);
    m_Events.Notify();
}

void VornaWebStream::SetThreadPriority(int priority)
{
    m_Thread.SetPriority(static_cast<ThreadPriority>(priority));
}

UInt8* VornaWebStream::AcquireChunk()
{
    for (;;)
    {
        const uint64_t seen = m_Events.Current();
        if (m_ChunksInUse.fetch_add(1) + 1 <= kMaxChunksPerStream)
            break;
        m_ChunksInUse.fetch_sub(1);
        if (m_Error.load())
            return NULL;
        m_Events.Wait(seen);
    }
    UInt8* chunk = NewChunk();
    if (chunk == NULL)
    {
        m_ChunksInUse.fetch_sub(1);
        Fail("Invalid Vorna Web File (Could not allocate a stream chunk).", true);
    }
    return chunk;
}

void VornaWebStream::ReleaseChunk(UInt8* chunk)
{
    m_ChunksInUse.fetch_sub(1);
    {
        Mutex::AutoLock lock(s_PoolMutex);
        if (s_ChunkPool.size() < kMaxPooledChunks)
        {
            s_ChunkPool.push_back(chunk);
            chunk = NULL;
        }
    }
    if (chunk != NULL)
        VORNA_FREE(kMemFile, chunk);
    m_Events.Notify();
}

void VornaWebStream::FeedData(const UInt8* bytes, size_t length, bool last)
{
    while (length > 0)
    {
        Chunk chunk = { 0, NULL };
        m_ChunkMutex.Lock();
        if (m_Chunks.empty() || m_Chunks.back().used == kChunkSize)
        {
            m_ChunkMutex.Unlock();
            chunk.bytes = AcquireChunk();
            if (chunk.bytes == NULL)
                break;
        }
        else
        {
            chunk = m_Chunks.back();
            m_Chunks.pop_back();
            m_ChunkMutex.Unlock();
        }
        size_t take = std::min(length, size_t(kChunkSize) - chunk.used);
        memcpy(chunk.bytes + chunk.used, bytes, take);
        chunk.used += take;
        bytes += take;
        length -= take;
        {
            Mutex::AutoLock lock(m_ChunkMutex);
            m_Chunks.push_back(chunk);
        }
        m_Events.Notify();
    }
    if (last)
    {
        m_AllDataFed.store(true);
        m_Events.Notify();
    }
}

void* VornaWebStream::DecompressionThread(void* self)
{
    static_cast<VornaWebStream*>(self)->RunDecompression();
    return NULL;
}

void VornaWebStream::RunDecompression()
{
    for (;;)
    {
        const uint64_t seen = m_Events.Current();
        if (m_Abort.load())
        {
            if (FileStream* stream = GetFileStream())
                stream->Finish();
            return;
        }
        const bool allFed = m_AllDataFed.load();
        for (;;)
        {
            m_ChunkMutex.Lock();
            if (m_Chunks.empty())
            {
                m_ChunkMutex.Unlock();
                if (allFed)
                {
                    if (CheckFileLength())
                        Finish();
                    return;
                }
                break;
            }
            Chunk chunk = m_Chunks.front();
            if (chunk.used < kChunkSize && !allFed)
            {
                m_ChunkMutex.Unlock();
                break;
            }
            m_Chunks.pop_front();
            m_ChunkMutex.Unlock();
            const bool processed = ProcessChunk(chunk.bytes, chunk.used);
            ReleaseChunk(chunk.bytes);
            if (!processed)
                return;
            if (m_Abort.load())
                break;
        }
        m_Events.Wait(seen);
    }
}

bool VornaWebStream::ProcessChunk(const UInt8* bytes, size_t length)
{
    if (!m_HeaderParsed.load())
    {
        if (ParseWebStreamHeader(bytes, bytes + length, &m_Header) != kWebStreamHeaderComplete)
        {
            Fail("Invalid Vorna Web File (Can't parse header).", true);
            return false;
        }
        // A raw body's size is the file size less the header's.
        if ((m_Header.fileSize != 0 || !m_Header.compressed) && m_Header.headerSize > m_Header.fileSize)
        {
            Fail(Format("Invalid Vorna Web File (header of %u bytes in a file of %u bytes).", m_Header.headerSize, m_Header.fileSize), true);
            return false;
        }
        if (!m_Header.compressed && m_Header.fileSize - m_Header.headerSize > FileStream::kMaxBodySize)
        {
            Fail(Format("Invalid Vorna Web File (body of %u bytes, more than %u).", m_Header.fileSize - m_Header.headerSize, FileStream::kMaxBodySize),
                 true);
            return false;
        }
        bytes += m_Header.headerSize;
        length -= m_Header.headerSize;
        m_HeaderParsed.store(true);
    }
    if (GetFileStream() == NULL)
        CreateFileStream();
    FileStream* stream = GetFileStream();
    if (stream == NULL)
        return false;
    if (length > 0)
    {
        stream->ProcessData(bytes, length);
        if (stream->HasError())
        {
            Fail(stream->GetError(), false);
            stream->Finish();
            return false;
        }
    }
    m_ReceivedBodyBytes.fetch_add(UInt32(length));
    return true;
}

void VornaWebStream::CreateFileStream()
{
    Mutex::AutoLock lock(s_StreamsMutex);
    FileStream* stream;
    const bool cached = !m_CacheURL.empty();
    if (m_Header.compressed)
        stream = cached ? static_cast<FileStream*>(new CompressedFileStreamDiskCache(m_CacheURL.c_str(), m_CacheVersion)) : new CompressedFileStreamMemory();
    else if (cached)
    {
        UncompressedFileStreamDiskCache* disk = new UncompressedFileStreamDiskCache(m_CacheURL.c_str(), m_CacheVersion);
        disk->SetExpectedSize(m_Header.fileSize - m_Header.headerSize);
        stream = disk;
    }
    else
    {
        UncompressedFileStream* memory = new UncompressedFileStream();
        memory->SetExpectedSize(m_Header.fileSize - m_Header.headerSize);
        stream = memory;
    }
    m_FileStream.store(stream, std::memory_order_release);
}

bool VornaWebStream::CheckFileLength()
{
    FileStream* stream = GetFileStream();
    if (m_Error.load())
        return true;
    if (stream != NULL && stream->GetProcessedSize() == stream->GetExpectedSize())
        return true;
    Fail("Bad file length.", false);
    if (stream != NULL)
        stream->Finish();
    m_Finished.store(true);
    return false;
}

void VornaWebStream::Finish()
{
    FileStream* stream = GetFileStream();
    if (stream != NULL)
    {
        stream->Finish();
        if (stream->HasError())
            Fail(stream->GetError(), false);
    }
    m_Finished.store(true);
}

void VornaWebStream::WaitForDecompression()
{
    m_Thread.WaitForExit(false);
    Update();
}

void VornaWebStream::Update()
{
    if (UpdateLevels())
        LeaveUpdateList();
}

bool VornaWebStream::UpdateLevels()
{
    // The loading thread updates a stream it waited for while the main thread may update it too.
    Mutex::AutoLock lock(m_UpdateMutex);
    FileStream* stream = GetFileStream();
    if (m_Error.load() || stream == NULL)
        return false;
    const int levelCount = int(m_Header.levels.size());
    const UInt32 processed = stream->GetProcessedSize();
    int completed = m_CompletedLevels.load();
    int now = completed;
    while (now < levelCount && m_Header.levels[now].second <= processed)
        now++;
    if (now == completed)
        return false;
    bool directoryRead = true;
    switch (stream->GetKind())
    {
    case FileStream::kCompressedMemory:
        directoryRead = static_cast<CompressedFileStreamMemory*>(stream)->ReadDirectoryFromBlocks(true);
        break;
    case FileStream::kUncompressedMemory:
        directoryRead = static_cast<UncompressedFileStream*>(stream)->ReadDirectoryFromBlocks(true);
        break;
    default:
        if (!m_Finished.load())
            return false;
        break;
    }
    if (!directoryRead)
    {
        // A refused directory stays refused; an incomplete one is read again at the next update.
        if (stream->HasError())
            Fail(stream->GetError(), true);
        return false;
    }
    m_CompletedLevels.store(now);
    m_Ready.store(now >= int(m_Header.requiredLevelCount));
    return now == levelCount;
}

void VornaWebStream::UpdateAll()
{
    Mutex::AutoLock lock(s_StreamsMutex);
    std::vector<VornaWebStream*> streams = s_UpdateList;
    for (VornaWebStream* stream : streams)
        stream->Update();
}

float VornaWebStream::GetProgressForLevel(int level)
{
    const int levelCount = m_HeaderParsed.load() ? int(m_Header.levels.size()) : 0;
    if (level < 0 || level >= levelCount)
    {
        ErrorString("GetProgressForLevel level index is out of range");
        return 0.0f;
    }
    if (level < m_CompletedLevels.load())
        return 1.0f;
    const UInt32 needed = m_Header.levels[level].first;
    if (needed == 0)
        return 1.0f;
    float progress = float(m_ReceivedBodyBytes.load()) / float(needed);
    return std::min(1.0f, std::max(0.0f, progress));
}

float VornaWebStream::GetReadyProgress()
{
    if (!m_HeaderParsed.load())
        return 0.0f;
    return GetProgressForLevel(int(m_Header.requiredLevelCount) - 1);
}

namespace
{
VornaWebStream* HookCreate(const char* url, int version)
{
    VornaWebStream* stream = new VornaWebStream(url, version);
    stream->Retain();
    return stream;
}

void HookFeed(VornaWebStream* stream, const UInt8* data, size_t size, bool done)
{
    stream->FeedData(data, size, done);
}

void HookRelease(VornaWebStream* stream)
{
    stream->Release();
}

bool HookIsFinished(VornaWebStream* stream)
{
    return stream->IsFinished() || stream->HasError();
}

float HookLoadProgress(VornaWebStream* stream)
{
    stream->WaitForDecompression();
    return stream->GetReadyProgress();
}

size_t HookTotalSize(VornaWebStream* stream)
{
    return stream->IsHeaderParsed() ? stream->GetHeader().fileSize : 0;
}

void HookSetThreadPriority(VornaWebStream* stream, int priority)
{
    stream->SetThreadPriority(priority);
}
} // namespace

void InstallVornaWebStreamHooks()
{
    WebStreamHooks hooks = {};
    hooks.parseWebStreamHeader = &ParseWebStreamHeaderOfData;
    hooks.createWebStream = &HookCreate;
    hooks.feedData = &HookFeed;
    hooks.release = &HookRelease;
    hooks.isFinished = &HookIsFinished;
    hooks.loadProgress = &HookLoadProgress;
    hooks.totalSize = &HookTotalSize;
    hooks.setThreadPriority = &HookSetThreadPriority;
    SetWebStreamHooks(hooks);
}
