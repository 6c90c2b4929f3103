/*
 * Checks what opening, reading and writing do when a path names a FIFO, a folder, a device or a
 * dangling link. Each test makes its entries in a TempFolder and passes the calls that could block
 * to ExpectInGuardedChild. A refusal must show in the return value, in the text of GetOpenError
 * and, unless the open is silent, in the log. The last test covers the calls that must still work.
 */
#include "Runtime/Utilities/File.h"

#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/GuardedRun.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
struct SpecialEntry
{
    const char* name;
    // Makes the entry at the path; false when the machine cannot.
    bool (*make)(const std::string& path);
    // What the reason given for refusing it says.
    const char* reason;
};

// A link is judged by what it leads to, so the reason names the target's kind. The FIFO behind a
// link is made beside it with ".fifo" added to the name. The target "nowhere" is relative to the
// link's own folder, which holds nothing else.
const SpecialEntry kSpecialEntries[] = {
    {"FIFO", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; }, "a FIFO"},
    {"folder", [](const std::string& p) { return mkdir(p.c_str(), 0700) == 0; }, "a folder"},
    {"link to /dev/zero", [](const std::string& p) { return symlink("/dev/zero", p.c_str()) == 0; }, "a character device"},
    {"link to a FIFO",
     [](const std::string& p) { return mkfifo((p + ".fifo").c_str(), 0600) == 0 && symlink((p + ".fifo").c_str(), p.c_str()) == 0; },
     "a FIFO"},
    {"dangling link", [](const std::string& p) { return symlink("nowhere", p.c_str()) == 0; }, "No such file"},
};
} // namespace

// Data files are read only when they are regular files: the open itself never waits for a FIFO's
// writer, and nothing reads without end from a device.
TEST(SpecialFileTests, ReadingRefusesWhatIsNotARegularFileWithoutBlocking)
{
    for (const SpecialEntry& entry : kSpecialEntries)
    {
        SCOPED_TRACE(entry.name);
        // A new folder for each entry lets them all use the name "data".
        TempFolder folder;
        std::string path = folder / "data";
        ASSERT_TRUE(entry.make(path));
        ExpectInGuardedChild([&] {
            LogRecorder log;
            for (int permission : {kReadPermission, kReadWritePermission})
            {
                File file;
                EXPECT_FALSE(file.Open(path, permission)) << permission;
                EXPECT_FALSE(file.IsOpen());
                EXPECT_NE(std::string::npos, file.GetOpenError().find(entry.reason)) << file.GetOpenError();
            }
            std::vector<LogRecorder::Entry> logged = log.Entries();
            // One message for each of the two permissions tried above.
            ASSERT_EQ(2u, logged.size());
            EXPECT_EQ(0u, logged[0].message.find("Failed to open file at path: " + path)) << logged[0].message;
            EXPECT_NE(std::string::npos, logged[0].message.find(entry.reason)) << logged[0].message;

            EXPECT_EQ(0, GetFileLength(path));
            std::string text = "kept";
            std::string error;
            EXPECT_FALSE(ReadStringFromFile(&text, path, &error));
            EXPECT_NE(std::string::npos, error.find(entry.reason)) << error;
            char buffer[4];
            EXPECT_FALSE(ReadFromFile(path, buffer, 0, sizeof(buffer)));
            // A silent open stays silent.
            File silent;
            EXPECT_FALSE(silent.Open(path, kReadPermission, kSilentReturnOnOpenFail));
            // Still the two from the loop: the length query, both reads and the silent open added
            // none.
            EXPECT_EQ(2u, log.Size());
        });
    }
}

TEST(SpecialFileTests, WritingToAFifoWithoutAReaderFailsInsteadOfBlocking)
{
    TempFolder folder;
    std::string path = folder / "pipe";
    // No one opens the reading end in this test; a plain blocking open for writing would wait here
    // for a reader.
    ASSERT_EQ(0, mkfifo(path.c_str(), 0600));
    ExpectInGuardedChild([&] {
        LogRecorder log;
        for (int permission : {kWritePermission, kAppendPermission})
        {
            File file;
            EXPECT_FALSE(file.Open(path, permission)) << permission;
            EXPECT_NE(std::string::npos, file.GetOpenError().find("a FIFO that nothing reads")) << file.GetOpenError();
        }
        EXPECT_FALSE(WriteBytesToFile("x", 1, path));
        // Two from the loop and one from WriteBytesToFile, which must report the path in the same
        // way.
        EXPECT_EQ(3u, log.Count("Failed to open file at path: " + path));
    });
}

TEST(SpecialFileTests, AFifoWithAReaderIsWrittenAndRegularFilesStillOpenInEveryMode)
{
    TempFolder folder;
    std::string fifo = folder / "pipe";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    ExpectInGuardedChild([&] {
        // With O_NONBLOCK the reading end opens at once although there is no writer yet. A
        // blocking open would wait for the writer, which comes only on the next lines of this same
        // thread.
        int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        // Five bytes fit into the pipe's buffer, so the write can finish before anything is read.
        EXPECT_TRUE(WriteBytesToFile("piped", 5, fifo));
        // Zero-filled and longer than the five bytes expected, so the text stays terminated for
        // the string comparison.
        char buffer[8] = {};
        EXPECT_EQ(5, read(reader, buffer, sizeof(buffer)));
        EXPECT_STREQ("piped", buffer);
        close(reader);

        // A relative path, as the data folder's files are named.
        SetCurrentDirectory(folder.Path());
        ASSERT_TRUE(WriteBytesToFile("abc", 3, "./plain"));
        // Nothing is written through these opens, append included, so the file must still hold
        // "abc" when it is read below.
        for (int permission : {kReadPermission, kReadWritePermission, kAppendPermission})
        {
            File file;
            EXPECT_TRUE(file.Open("plain", permission)) << permission;
            // A successful open leaves no reason behind.
            EXPECT_EQ("", file.GetOpenError());
            EXPECT_TRUE(file.Close());
        }
        std::string text;
        EXPECT_TRUE(ReadStringFromFile(&text, "plain"));
        EXPECT_EQ("abc", text);
        SetCurrentDirectory("");
    });
}
