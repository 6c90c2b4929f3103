/*
 * Checks File and the whole-file helpers against real files in a temporary folder, while a
 * recorder counts the errors they log. The fixture gives each test a new folder and recorder. A
 * test prepares content, runs the calls, then compares return values, stream positions and log
 * lines, because a failed access has to show in the return value and, unless it is a quiet one, in
 * the log. The current directory belongs to the whole process, so teardown clears it after every
 * test.
 */
#include "Runtime/Utilities/File.h"

#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <sys/file.h>
#include <fcntl.h>

namespace
{
// Goes through stdio directly, so the prepared content does not depend on the code under test. A
// failed ASSERT returns from this helper only; the calling test runs on.
void WriteText(const std::string& path, const std::string& text)
{
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

// Uses EXPECT, since gtest's ASSERT macros return without a value and do not compile in a function
// that returns a string.
std::string ReadText(const std::string& path)
{
    std::string text;
    EXPECT_TRUE(ReadStringFromFile(&text, path));
    return text;
}

class FileTests : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no test builds its paths on an empty
    // folder name.
    void SetUp() override { ASSERT_FALSE(m_Folder.Path().empty()); }
    // Runs even when a test stopped at a failed ASSERT, so a directory set by one test does not
    // reach the next.
    void TearDown() override { SetCurrentDirectory(""); }
    TempFolder m_Folder;
    LogRecorder m_Log;
};
} // namespace

TEST_F(FileTests, OpenModesMapToStreams)
{
    std::string path = m_Folder / "modes";
    WriteText(path, "12345678");
    struct Case
    {
        int permission;
        bool opens;
        int64_t position;
    };
    // The order matters because the cases share one file. Append must come before write: it starts
    // at 8, the length of "12345678", and write then cuts the file to nothing. The last two
    // permissions are refused, which leaves the position at 0 and still lets Close succeed.
    const Case cases[] = {
        {kReadPermission, true, 0}, {kReadWritePermission, true, 0}, {kAppendPermission, true, 8},
        {kWritePermission, true, 0}, // truncates
        {4, false, 0},               {-1, false, 0},
    };
    for (const Case& c : cases)
    {
        File file;
        EXPECT_EQ(c.opens, file.Open(path, c.permission, kSilentReturnOnOpenFail)) << c.permission;
        EXPECT_EQ(c.position, file.GetPosition()) << c.permission;
        EXPECT_TRUE(file.Close());
    }
    // The write case emptied the file, and the two refused opens after it put nothing back.
    EXPECT_EQ(0, GetFileLength(path));
    EXPECT_EQ(0u, m_Log.Size());
}

TEST_F(FileTests, OpenFailureIsLoggedUnlessSilent)
{
    std::string path = m_Folder / "missing";
    File file;
    EXPECT_FALSE(file.Open(path, kReadPermission));
    EXPECT_EQ(1u, m_Log.Count("Failed to open file at path: " + path));
    // The same failure with the silent flag adds no line, so the total stays at the one from the
    // first open.
    EXPECT_FALSE(file.Open(path, kReadPermission, kSilentReturnOnOpenFail));
    EXPECT_EQ(1u, m_Log.Size());
}

TEST_F(FileTests, RetriedOpenTriesFiveTimesSilently)
{
    File file;
    // The tries are not counted, only timed: a single failed open returns almost at once and would
    // miss the lower bound of 0.75 s. The upper bound leaves room for a slow machine. A steady
    // clock is not moved by changes of the system time.
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(file.Open(m_Folder / "missing", kReadPermission, kSilentReturnOnOpenFail | kRetryOnOpenFail));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 0.75);
    EXPECT_LT(seconds, 3.0);
    EXPECT_EQ(0u, m_Log.Size());
}

TEST_F(FileTests, AppendStartsAtTheEnd)
{
    std::string path = m_Folder / "append";
    WriteText(path, "abc");
    File file;
    ASSERT_TRUE(file.Open(path, kAppendPermission));
    // The position counts from the start of the file, not from the start of the appended part: 3
    // existing bytes, then 3 + 2 = 5.
    EXPECT_EQ(3, file.GetPosition());
    EXPECT_TRUE(file.Write("de", 2));
    EXPECT_EQ(5, file.GetPosition());
    // Close before reading back, as written bytes may still sit in the stream's buffer.
    EXPECT_TRUE(file.Close());
    EXPECT_EQ("abcde", ReadText(path));
}

TEST_F(FileTests, ReadingPastTheEndReturnsWhatIsThere)
{
    std::string path = m_Folder / "short";
    WriteText(path, "hello");
    File file;
    ASSERT_TRUE(file.Open(path, kReadPermission));
    char buffer[16] = {};
    // Asks for 16 bytes from offset 2 of a 5-byte file: 5 - 2 = 3 arrive, and the position becomes
    // 2 + 3 = 5. Reaching the end is a short read, not an error, so nothing is logged.
    EXPECT_EQ(3u, file.Read(2, buffer, sizeof(buffer)));
    EXPECT_EQ(0, memcmp(buffer, "llo", 3));
    EXPECT_EQ(5, file.GetPosition());
    EXPECT_EQ(0u, file.Read(5, buffer, sizeof(buffer)));
    EXPECT_EQ(5, file.GetPosition());
    // Having hit the end must not stick: a read at an earlier offset works again.
    EXPECT_EQ(2u, file.Read(0, buffer, 2));
    EXPECT_EQ(0, memcmp(buffer, "he", 2));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(0u, m_Log.Size());
}

TEST_F(FileTests, PositionedWritesAndReads)
{
    std::string path = m_Folder / "rw";
    WriteText(path, "0000000000");
    File file;
    ASSERT_TRUE(file.Open(path, kReadWritePermission));
    // The offset form moves the position, and the form without offset goes on from there: 4 + 2 =
    // 6, then 6 + 2 = 8.
    EXPECT_TRUE(file.Write(4, "ab", 2));
    EXPECT_EQ(6, file.GetPosition());
    EXPECT_TRUE(file.Write("cd", 2));
    EXPECT_EQ(8, file.GetPosition());
    EXPECT_TRUE(file.Write(0, "z", 1));
    char buffer[10];
    // A C stream needs a seek or flush between a write and a read. The write before left the
    // position at 1, so this read at 0 has to seek.
    EXPECT_EQ(10u, file.Read(0, buffer, 10));
    EXPECT_EQ(0, memcmp(buffer, "z000abcd00", 10));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ("z000abcd00", ReadText(path));
}

// After a failed seek the stored position is -1, meaning unknown. An access that skipped the seek
// whenever the wanted and stored positions agree would take -1 for a match and use whatever place
// the stream is at.
TEST_F(FileTests, FailedSeekSetsPositionToMinusOne)
{
    std::string path = m_Folder / "seek";
    WriteText(path, "data");
    File file;
    ASSERT_TRUE(file.Open(path, kReadPermission));
    char buffer[4];
    EXPECT_EQ(0u, file.Read(-5, buffer, 4));
    EXPECT_EQ(-1, file.GetPosition());
    EXPECT_EQ(1u, m_Log.Count("Seeking in file " + path));
    // While the position is unknown, -1 is refused like any other negative position.
    EXPECT_EQ(0u, file.Read(-1, buffer, 4));
    EXPECT_FALSE(file.Write(-1, "x", 1));
    EXPECT_EQ(-1, file.GetPosition());
    // One line from the read at -5, one from the read at -1 and one from the write at -1.
    EXPECT_EQ(3u, m_Log.Count("Seeking in file " + path));
    // The next positioned access seeks again.
    EXPECT_EQ(4u, file.Read(0, buffer, 4));
    EXPECT_EQ(4, file.GetPosition());
    EXPECT_TRUE(file.Close());
}

TEST_F(FileTests, ReadErrorIsReported)
{
    // A stream opened for writing only cannot be read.
    std::string path = m_Folder / "write-only";
    File file;
    // Creates the file, which did not exist before.
    ASSERT_TRUE(file.Open(path, kWritePermission));
    char buffer[4];
    EXPECT_EQ(0u, file.Read(0, buffer, 4));
    // A failed read leaves the position unknown, just as a failed seek does.
    EXPECT_EQ(-1, file.GetPosition());
    EXPECT_EQ(1u, m_Log.Count("Reading from file " + path));
    file.Close();
}

TEST_F(FileTests, UnopenedFileReportsEveryAccess)
{
    File file;
    char buffer[4] = {};
    EXPECT_EQ(0u, file.Read(0, buffer, 4));
    EXPECT_FALSE(file.Write(0, buffer, 4));
    EXPECT_FALSE(file.Write(buffer, 4));
    // Closing a file that was never opened counts as success.
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(1u, m_Log.Count("Reading failed because the file was not opened"));
    // Both write forms report, the one with an offset and the one without.
    EXPECT_EQ(2u, m_Log.Count("Writing failed because the file was not opened"));
}

TEST_F(FileTests, RelativePathsResolveAgainstTheCurrentDirectory)
{
    SetCurrentDirectory(m_Folder.Path());
    EXPECT_EQ(m_Folder / "x", PathToAbsolutePath("x"));
    EXPECT_EQ("/abs/y", PathToAbsolutePath("/abs/y"));
    ASSERT_TRUE(WriteBytesToFile("rel", 3, "x"));
    // Read back through the absolute path, which proves that the relative write landed in the
    // current directory.
    EXPECT_EQ("rel", ReadText(m_Folder / "x"));
    File file;
    ASSERT_TRUE(file.Open("x", kReadPermission));
    // The path is kept as it was given to Open, not in its absolute form, and is cleared by Close.
    EXPECT_EQ("x", file.GetPath());
    EXPECT_TRUE(file.Close());
    EXPECT_EQ("", file.GetPath());
}

TEST_F(FileTests, FailedCloseFailsTheWrite)
{
    // /dev/full takes the buffered bytes and fails them when the stream is flushed on close.
    File file;
    ASSERT_TRUE(file.Open("/dev/full", kWritePermission));
    // Three bytes fit in the stream's buffer, so the write succeeds and the error first appears on
    // close.
    EXPECT_TRUE(file.Write("abc", 3));
    EXPECT_FALSE(file.Close());
    // A failed close still leaves the file closed; there is nothing to close again.
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(1u, m_Log.Count("Closing file /dev/full"));

    // The helper must pass on the result of the close, or data that never reached the device would
    // be reported as written.
    EXPECT_FALSE(WriteBytesToFile("abc", 3, "/dev/full"));
    EXPECT_EQ(2u, m_Log.Count("Closing file /dev/full"));

    // A write larger than the stream's buffer fails in the write itself.
    std::vector<char> big(1 << 20, 'q');
    EXPECT_FALSE(WriteBytesToFile(big.data(), big.size(), "/dev/full"));
    EXPECT_EQ(1u, m_Log.Count("Writing to file /dev/full"));
}

TEST_F(FileTests, WriteBytesToFileFailsWhenTheFileCannotBeCreated)
{
    // Missing parent folders are not created on the way.
    EXPECT_FALSE(WriteBytesToFile("a", 1, m_Folder / "no/such/folder/file"));
    EXPECT_EQ(1u, m_Log.Count("Failed to open file at path: "));
}

TEST_F(FileTests, WholeFileFunctions)
{
    std::string path = m_Folder / "whole";
    // The zero byte in the middle shows that lengths come from the size given, not from a
    // terminator.
    const char bytes[8] = {'a', 'b', '\0', 'd', 'e', 'f', 'g', 'h'};
    ASSERT_TRUE(WriteBytesToFile(bytes, 8, path));
    EXPECT_EQ(8, GetFileLength(path));

    std::string text;
    EXPECT_TRUE(ReadStringFromFile(&text, path));
    EXPECT_EQ(std::string(bytes, 8), text);

    char buffer[10] = {};
    // Here a short read is a failure, unlike in File::Read: 10 bytes are asked for and 8 exist.
    // Asking for fewer than the file holds is fine.
    EXPECT_FALSE(ReadFromFile(path, buffer, 0, 10));
    EXPECT_TRUE(ReadFromFile(path, buffer, 0, 8));
    EXPECT_EQ(0, memcmp(buffer, bytes, 8));
    EXPECT_TRUE(ReadFromFile(path, buffer, 0, 3));

    ASSERT_TRUE(WriteBytesToFile("", 0, path));
    EXPECT_EQ(0, GetFileLength(path));
    // With size 0 a null pointer is accepted, and the file is still written as empty.
    ASSERT_TRUE(WriteBytesToFile(nullptr, 0, path));
    EXPECT_EQ(0, GetFileLength(path));
    EXPECT_TRUE(ReadStringFromFile(&text, path));
    EXPECT_EQ("", text);
}

TEST_F(FileTests, WholeFileFunctionsOnMissingFilesAndFolders)
{
    std::string text = "keep";
    // A folder is a case of its own: on Linux fopen can open one for reading, and only the read
    // fails.
    for (const std::string& path : {m_Folder / "missing", m_Folder.Path()})
    {
        EXPECT_EQ(0, GetFileLength(path)) << path;
        EXPECT_FALSE(ReadStringFromFile(&text, path)) << path;
        char buffer[1];
        EXPECT_FALSE(ReadFromFile(path, buffer, 0, 1)) << path;
    }
    // These helpers report a missing file through their result alone.
    EXPECT_EQ(0u, m_Log.Size());
}

TEST_F(FileTests, LockFileTakesAdvisoryLocks)
{
    std::string path = m_Folder / "locked";
    WriteText(path, "x");
    File file;
    ASSERT_TRUE(file.Open(path, kReadPermission));
    EXPECT_TRUE(LockFile(file, kLockExclusive, false));

    // flock locks belong to the open file, not to the process, so a second open of the same path
    // competes with the first even here. LOCK_NB makes a conflict fail instead of wait.
    int other = open(path.c_str(), O_RDONLY);
    ASSERT_GE(other, 0);
    EXPECT_NE(0, flock(other, LOCK_SH | LOCK_NB));
    EXPECT_TRUE(IsFileOrDirectoryInUse(path));

    EXPECT_TRUE(LockFile(file, kUnlock, false));
    EXPECT_EQ(0, flock(other, LOCK_SH | LOCK_NB));
    // A shared lock held elsewhere blocks the exclusive one.
    EXPECT_FALSE(LockFile(file, kLockExclusive, false));
    // Shared locks can coexist, so this succeeds while the other descriptor still holds its own.
    EXPECT_TRUE(LockFile(file, kLockShared, true));
    close(other);
    EXPECT_TRUE(file.Close());

    File closed;
    EXPECT_FALSE(LockFile(closed, kLockShared, false));
}
