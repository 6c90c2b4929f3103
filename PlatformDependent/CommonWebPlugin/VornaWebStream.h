#pragma once

#include <stddef.h>

#include <atomic>
#include <list>
#include <string>
#include <utility>

#include "Runtime/Utilities/BaseTypes.h"
#include "Runtime/Threads/EventCount.h"
#include "Runtime/Threads/Base/Mutex.h"
#include "Runtime/Threads/Thread.h"
#include "PlatformDependent/CommonWebPlugin/WebStreamHeader.h"

class FileStream;

// A web-data container arriving in pieces: its bytes are cut into chunks that one decompression
// thread per stream feeds to the body's FileStream. The main thread advances the completed
// levels once per frame (UpdateAll). Reference counted: the last Release deletes it.
class VornaWebStream
{
public:
    enum { kChunkSize = 131072, kMaxChunksPerStream = 9, kMaxPooledChunks = 4 };

    // With a cache URL the body goes into a new entry of the download cache.
    VornaWebStream(const char* cacheURL, int cacheVersion);
    VornaWebStream(const VornaWebStream&) = delete;
    VornaWebStream& operator=(const VornaWebStream&) = delete;

    void Retain();
    void Release();

    // Main thread (the feeder): appends the bytes; with last set, all data is fed.
    void FeedData(const UInt8* bytes, size_t length, bool last);
    void SetThreadPriority(int priority);
    // Joins the decompression thread, then Update.
    void WaitForDecompression();
    void Update();
    static void UpdateAll();

    float GetProgressForLevel(int level);
    float GetReadyProgress();

    bool HasError() const { return m_Error.load(); }
    std::string GetError() const;
    bool IsReady() const { return m_Ready.load(); }
    bool IsFinished() const { return m_Finished.load(); }
    bool IsHeaderParsed() const { return m_HeaderParsed.load(); }
    // Null until the header is parsed; owned by the stream.
    FileStream* GetFileStream() const { return m_FileStream.load(std::memory_order_acquire); }
    const WebStreamHeader& GetHeader() const { return m_Header; }
    int GetCompletedLevels() const { return m_CompletedLevels.load(); }
    // The bundle extracted from the stream, so that asking twice gives the same one.
    int GetAssetBundleInstanceID() const { return m_AssetBundleInstanceID; }
    void SetAssetBundleInstanceID(int instanceID) { m_AssetBundleInstanceID = instanceID; }
    const std::string& GetCacheURL() const { return m_CacheURL; }
    int GetCacheVersion() const { return m_CacheVersion; }

    // Streams alive now and chunks in the shared pool (for tests).
    static int GetLiveCount();
    static int GetPooledChunkCount();

private:
    struct Chunk
    {
        size_t used;
        UInt8* bytes;
    };

    ~VornaWebStream();
    static void* DecompressionThread(void* self);
    void RunDecompression();
    UInt8* AcquireChunk();
    void ReleaseChunk(UInt8* chunk);
    bool ProcessChunk(const UInt8* bytes, size_t length);
    void CreateFileStream();
    // True when the body has the size its header gives (or an error came already).
    bool CheckFileLength();
    void Finish();
    void Fail(const std::string& error, bool abort);
    // True once every level is complete.
    bool UpdateLevels();
    void LeaveUpdateList();

    std::atomic<int> m_ChunksInUse;
    std::string m_CacheURL;
    int m_CacheVersion;
    std::atomic<int> m_CompletedLevels;
    int m_ReferenceCount;
    std::atomic<UInt32> m_ReceivedBodyBytes;
    std::atomic<bool> m_Ready;
    std::atomic<bool> m_HeaderParsed;
    std::atomic<bool> m_Abort;
    std::atomic<bool> m_AllDataFed;
    std::atomic<bool> m_Finished;
    std::atomic<bool> m_Error;
    mutable Mutex m_ErrorMutex;
    std::string m_ErrorText;
    WebStreamHeader m_Header;
    Thread m_Thread;
    bool m_InUpdateList;
    std::atomic<FileStream*> m_FileStream;
    std::list<Chunk> m_Chunks;
    Mutex m_ChunkMutex;
    // Told whenever a chunk is queued or released, all data is fed, or the stream fails or aborts.
    EventCount m_Events;
    Mutex m_UpdateMutex;
    int m_AssetBundleInstanceID;
};

// The download's hooks over the stream (fills WebStreamHooks).
void InstallVornaWebStreamHooks();
