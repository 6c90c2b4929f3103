/*
 * Writes a body's files into a temporary cache folder as the bytes arrive and renames the folder
 * into place once the body is complete. Both stream kinds pass their bytes to a
 * DiskCacheEntryWriter in body order: Write gathers them until the directory can be parsed, then
 * WriteFiles cuts each piece into files. Finish calls Commit, which moves the folder to its final
 * path; whatever isn't committed is deleted when the writer is destroyed. Failures are reported
 * through the owning stream, whose error also stops further writing.
 */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

#include "PlatformDependent/CommonWebPlugin/FileStream.h"
#include "Runtime/Caching/CachingManager.h"
#include "Runtime/DeviceInfo/DeviceInfo.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/PathNameUtility.h"

namespace
{
const size_t kDiskCacheTransferSize = 262144;
const char kCacheWriteError[] = "Couldn't write to cache file!";

// pwrite may store fewer bytes than asked, so the loop goes on from where it stopped. An
// interrupted call is repeated; a result of 0 counts as failure, which keeps the loop from running
// forever.
bool WriteAllAt(int file, const UInt8* bytes, size_t length, off_t position)
{
    while (length > 0)
    {
        ssize_t written = pwrite(file, bytes, length, position);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        length -= size_t(written);
        position += written;
    }
    return true;
}

bool EntryStartsBefore(const FileStream::FileEntry& a, const FileStream::FileEntry& b)
{
    return a.start < b.start;
}
} // namespace

// Runs while the owning stream is still being constructed, but its FileStream base is complete by
// then, so setting an error on it works. A writer that fails here has an empty m_TempFolder, which
// turns Write and Commit into no-ops.
DiskCacheEntryWriter::DiskCacheEntryWriter(FileStream& owner, const char* url, int version)
    : m_Owner(owner), m_URL(url != NULL ? url : ""), m_Version(version), m_LockFile(-1), m_EntryFile(-1), m_EntryIndex(0), m_Written(0),
      m_DirectoryKnown(false)
{
    m_TempFolder = GetCachingManager().GetTempFolder();
    if (!m_TempFolder.empty())
    {
        const std::string lock = AppendPathName(m_TempFolder, "__lock");
        m_LockFile = open(lock.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // The held lock tells the next start-up's clean-up that this folder's writer lives.
        if (m_LockFile >= 0 && flock(m_LockFile, LOCK_EX | LOCK_NB) == 0)
            return;
    }
    m_Owner.SetStorageError(kCacheWriteError);
    Abandon();
}

DiskCacheEntryWriter::~DiskCacheEntryWriter()
{
    Abandon();
}

void DiskCacheEntryWriter::CloseEntryFile()
{
    if (m_EntryFile >= 0)
        close(m_EntryFile);
    m_EntryFile = -1;
}

// Can run more than once, as every handle and the folder name are reset. After a successful Commit
// m_TempFolder is empty, so the destructor deletes nothing.
void DiskCacheEntryWriter::Abandon()
{
    CloseEntryFile();
    if (m_LockFile >= 0)
        close(m_LockFile);
    m_LockFile = -1;
    if (!m_TempFolder.empty())
        DeleteFileOrDirectory(m_TempFolder);
    m_TempFolder.clear();
}

// Pieces have to arrive in order and without gaps from position 0, because m_Pending is later
// written out as the start of the body.
void DiskCacheEntryWriter::Write(UInt32 position, const UInt8* bytes, size_t length, UInt32 expectedSize)
{
    if (m_Owner.HasError() || m_TempFolder.empty())
        return;
    if (m_DirectoryKnown)
    {
        WriteFiles(position, bytes, length);
        return;
    }
    m_Pending.append(reinterpret_cast<const char*>(bytes), length);
    // The directory has to be readable within the first 262144 bytes, or by the end of a shorter
    // body; from then on an incomplete one stays an error.
    const bool final = m_Pending.size() >= kDiskCacheTransferSize || UInt64(position) + length >= expectedSize;
    if (!m_Owner.ReadDirectoryIncremental(reinterpret_cast<const UInt8*>(m_Pending.data()), m_Pending.size(), final))
        return;
    m_DirectoryKnown = true;
    CachingManager& cache = GetCachingManager();
    // Signed, since the used space may exceed the maximum. With a maximum of 50 MB, 48 MB used and
    // a 5 MB body, 2 MB are free and FreeSpace is asked to make room.
    const SInt64 free = cache.GetMaximumSpace() - cache.GetSpaceUsed();
    if ((free < 0 || UInt64(free) < expectedSize) && !cache.FreeSpace(expectedSize))
    {
        m_Owner.SetStorageError("Not enough space in cache to write file.");
        return;
    }
    // The disk-cache kinds record entries before their bytes arrive, so this first successful
    // parse already gives the full list.
    m_Entries = m_Owner.GetFiles();
    std::stable_sort(m_Entries.begin(), m_Entries.end(), &EntryStartsBefore);
    for (size_t i = 1; i < m_Entries.size(); i++)
    {
        // Files may touch but not overlap: after 0 to 100, a start of 100 is accepted and 99 is
        // refused. WriteFiles relies on this to finish one file before it opens the next.
        if (m_Entries[i].start < m_Entries[i - 1].end)
        {
            m_Owner.SetError("Invalid Vorna Web File (Directory entries overlap).");
            return;
        }
    }
    m_EntryWritten.assign(m_Entries.size(), 0);
    std::string pending;
    // Empties m_Pending, as later pieces go directly to WriteFiles.
    pending.swap(m_Pending);
    WriteFiles(0, reinterpret_cast<const UInt8*>(pending.data()), pending.size());
}

// Writes the part of the piece that falls into each file. For a piece from 100 to 150 and an entry
// from 120 to 200, 30 bytes go to file offset 0; the file stays open, and the next piece continues
// at offset 30.
void DiskCacheEntryWriter::WriteFiles(UInt32 position, const UInt8* bytes, size_t length)
{
    const UInt64 pieceEnd = UInt64(position) + length;
    // Entries do not overlap and come in body order, so one file is open at a time.
    while (m_EntryIndex < m_Entries.size())
    {
        const FileStream::FileEntry& entry = m_Entries[m_EntryIndex];
        // An empty entry that starts exactly at the piece's end is handled now, as no later piece
        // may come. Otherwise an empty file at the end of the body would never be created, and
        // Commit would find m_EntryIndex short.
        if (entry.start > pieceEnd || (entry.start == pieceEnd && entry.end > entry.start))
            return;
        if (m_EntryFile < 0)
        {
            const std::string path = AppendPathName(m_TempFolder, entry.name);
            m_EntryFile = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (m_EntryFile < 0)
            {
                m_Owner.SetStorageError(kCacheWriteError);
                return;
            }
        }
        const UInt64 from = std::max<UInt64>(entry.start, position);
        const UInt64 to = std::min<UInt64>(entry.end, pieceEnd);
        if (to > from)
        {
            if (!WriteAllAt(m_EntryFile, bytes + (from - position), size_t(to - from), off_t(from - entry.start)))
            {
                m_Owner.SetStorageError(kCacheWriteError);
                return;
            }
            m_EntryWritten[m_EntryIndex] += to - from;
            m_Written += to - from;
        }
        if (to < entry.end)
            return;
        CloseEntryFile();
        m_EntryIndex++;
    }
}

// Each early return leaves m_TempFolder set, so the unfinished folder is removed by the
// destructor. An existing entry for the same URL and version is deleted only after the new files
// and their info are written.
void DiskCacheEntryWriter::Commit(UInt32 processedSize, UInt32 expectedSize)
{
    if (m_Owner.HasError() || m_TempFolder.empty())
        return;
    if (!m_DirectoryKnown)
    {
        // The body ended before its directory could be read; passing true as final keeps the
        // resulting error.
        m_Owner.ReadDirectoryIncremental(reinterpret_cast<const UInt8*>(m_Pending.data()), m_Pending.size(), true);
        return;
    }
    // An abandoned body (the stream ended early) is not an entry.
    if (processedSize != expectedSize || m_EntryIndex != m_Entries.size())
        return;
    std::vector<std::string> names;
    for (const FileStream::FileEntry& entry : m_Owner.GetFiles())
        names.push_back(entry.name);
    CachingManager& cache = GetCachingManager();
    const size_t infoLength = cache.WriteEntryInfoNow(m_TempFolder, names);
    if (infoLength == 0)
    {
        m_Owner.SetStorageError("Couldn't write cache header file.");
        return;
    }
    // The info file counts towards the size given to AddEntry.
    m_Written += infoLength;
    const std::string entryFolder = cache.GetEntryPath(m_URL, m_Version);
    if (entryFolder.empty())
    {
        m_Owner.SetStorageError("Couldn't move cache data into place.");
        return;
    }
    // An entry in use is left alone and the new one is given up. The old folder has to go first,
    // because rename can't replace a directory that has files in it.
    if (IsDirectoryCreated(entryFolder) && (IsFileOrDirectoryInUse(entryFolder) || !DeleteFileOrDirectory(entryFolder)))
    {
        m_Owner.SetStorageError("Couldn't remove existing cached file.");
        return;
    }
    // The lock is closed and its file deleted before the rename, so the committed entry doesn't
    // contain "__lock".
    close(m_LockFile);
    m_LockFile = -1;
    DeleteFileOrDirectory(AppendPathName(m_TempFolder, "__lock"));
    if (!CreateDirectoryRecursive(DeleteLastPathNameComponent(entryFolder)) || rename(m_TempFolder.c_str(), entryFolder.c_str()) != 0)
    {
        m_Owner.SetStorageError("Couldn't move cache data into place.");
        return;
    }
    // The folder now belongs to the cache; with the name cleared, a second Commit does nothing.
    m_TempFolder.clear();
    for (const std::string& name : names)
        SetNoBackupAttribute(AppendPathName(entryFolder, name).c_str());
    ConsolePrintf("%s cached to %s\n", URLWithoutUserInformation(m_URL).c_str(), entryFolder.c_str());
    cache.AddEntry(entryFolder, m_Written);
}

CompressedFileStreamDiskCache::CompressedFileStreamDiskCache(const char* url, int version) : m_Writer(*this, url, version)
{
}

// GetProcessedSize still gives the position of the first of these bytes, as Decompress advances it
// after this call.
void CompressedFileStreamDiskCache::ProcessDecompressedData(const UInt8* bytes, size_t length)
{
    m_Writer.Write(GetProcessedSize(), bytes, length, m_ExpectedSize);
}

// Commit compares the two sizes, so a body that stopped early leaves no cache entry; the base call
// then frees the decoder.
void CompressedFileStreamDiskCache::Finish()
{
    m_Writer.Commit(GetProcessedSize(), m_ExpectedSize);
    CompressedFileStream::Finish();
}

UncompressedFileStreamDiskCache::UncompressedFileStreamDiskCache(const char* url, int version)
    : m_ExpectedSize(0), m_Received(0), m_Writer(*this, url, version)
{
}

void UncompressedFileStreamDiskCache::ProcessData(const UInt8* bytes, size_t length)
{
    if (HasError() || length == 0)
        return;
    const UInt32 before = GetProcessedSize();
    const UInt64 after = UInt64(before) + length;
    // Bytes beyond the expected size are dropped; the container reports the length.
    if (after > m_ExpectedSize)
    {
        // The count ends up above the expected size, which makes Commit refuse the entry: with
        // 1000 expected and 900 received, a piece of 200 stores 1100 and writes nothing.
        m_Received.store(after > 0xFFFFFFFFu ? 0xFFFFFFFFu : UInt32(after), std::memory_order_release);
        return;
    }
    m_Writer.Write(before, bytes, length, m_ExpectedSize);
    m_Received.store(UInt32(after), std::memory_order_release);
}

void UncompressedFileStreamDiskCache::Finish()
{
    m_Writer.Commit(GetProcessedSize(), m_ExpectedSize);
}
