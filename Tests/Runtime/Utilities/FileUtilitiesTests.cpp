/*
 * Checks the helpers that filter names and that list, create, delete and probe folders, using real
 * trees built in a temporary folder. Touch and the create functions prepare a tree, the helper
 * under test runs on it, and the created-tests or the returned set show the outcome. Locks are
 * taken with flock directly, so the in-use check is measured against the system's own locks. The
 * last test changes the application folders, which are shared by the whole process, and puts the
 * earlier values back at its end.
 */
#include "Runtime/Utilities/FileUtilities.h"

#include "Platform/System/SystemFolders.h"
#include "Runtime/Utilities/File.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace
{
// Makes a one-byte file. The ASSERT ends only this helper; the failure is recorded against the
// test, which runs on.
void Touch(const std::string& path)
{
    ASSERT_TRUE(WriteBytesToFile("x", 1, path)) << path;
}

class FileUtilitiesTests : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_FALSE(m_Folder.Path().empty()); }
    TempFolder m_Folder;
};
} // namespace

TEST_F(FileUtilitiesTests, IgnoredFileNames)
{
    struct Case
    {
        const char* name;
        bool ignored;
    };
    // "CVS" counts only as the whole name, in either case, so "cvsroot" and "mycvs" stay. The
    // ".tmp" ending also ignores case but needs its dot and must come last: "xtmp", "tmp" and
    // "file.tmpx" stay. A tilde counts only at the end, and an empty name is ignored.
    const Case cases[] = {
        {"", true},          {".hidden", true},  {".", true},         {"CVS", true},      {"cvs", true},
        {"Cvs", true},       {"backup~", true},  {"x.TMP", true},     {"x.tmp", true},    {".tmp", true},
        {"cvsroot", false},  {"xtmp", false},    {"tmp", false},      {"a.txt", false},   {"a~b", false},
        {"file.tmpx", false}, {"mycvs", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.ignored, IsIgnoredFileName(c.name)) << c.name;
}

TEST_F(FileUtilitiesTests, FolderListingSkipsIgnoredNames)
{
    for (const char* name : {".hidden", "CVS", "cvsroot", "backup~", "x.TMP", "xtmp", "a.txt"})
        Touch(m_Folder / name);
    ASSERT_TRUE(CreateDirectory(m_Folder / "sub"));
    Touch(m_Folder / "sub/inner");

    // The entry put in beforehand must survive, since the listing adds to the set and does not
    // replace it.
    std::set<std::string> paths = {"already"};
    EXPECT_TRUE(GetFolderContentsAtPath(m_Folder.Path(), paths));
    // "sub" is listed but "sub/inner" is not: the listing goes one level deep.
    std::set<std::string> expected = {"already", m_Folder / "cvsroot", m_Folder / "xtmp", m_Folder / "a.txt",
                                      m_Folder / "sub"};
    EXPECT_EQ(expected, paths);

    // Entries are joined to the path as the caller wrote it.
    paths.clear();
    // The slash at the end is not doubled: "/sub/" and "inner" give "/sub/inner".
    EXPECT_TRUE(GetFolderContentsAtPath(m_Folder.Path() + "/sub/", paths));
    EXPECT_EQ(std::set<std::string>({m_Folder.Path() + "/sub/inner"}), paths);

    EXPECT_FALSE(GetFolderContentsAtPath(m_Folder / "missing", paths));
}

TEST_F(FileUtilitiesTests, CreatedTests)
{
    Touch(m_Folder / "file");
    EXPECT_TRUE(IsFileCreated(m_Folder / "file"));
    EXPECT_FALSE(IsDirectoryCreated(m_Folder / "file"));
    EXPECT_TRUE(IsDirectoryCreated(m_Folder.Path()));
    EXPECT_FALSE(IsFileCreated(m_Folder.Path()));
    EXPECT_FALSE(IsFileCreated(m_Folder / "missing"));
    EXPECT_FALSE(IsDirectoryCreated(m_Folder / "missing"));
}

TEST_F(FileUtilitiesTests, CreateDirectory)
{
    Touch(m_Folder / "file");
    // A file of that name is a failure, while a folder that is already there counts as created.
    EXPECT_FALSE(CreateDirectory(m_Folder / "file"));
    EXPECT_TRUE(CreateDirectory(m_Folder.Path()));
    EXPECT_TRUE(CreateDirectory(m_Folder / "new"));
    EXPECT_TRUE(IsDirectoryCreated(m_Folder / "new"));
    struct stat status;
    ASSERT_EQ(0, stat((m_Folder / "new").c_str(), &status));
    // umask can only be read by setting it, so it is set to 0 and put back at once.
    mode_t mask = umask(0);
    umask(mask);
    // The process mask applies to the new folder: with a mask of 022 the mode is 0755, with 077 it
    // is 0700.
    EXPECT_EQ(0755u & ~mask, status.st_mode & 0777u);
    // Makes one level only; a missing parent is a failure, which is where CreateDirectoryRecursive
    // differs.
    EXPECT_FALSE(CreateDirectory(m_Folder / "no/parent"));
}

TEST_F(FileUtilitiesTests, CreateDirectoryRecursive)
{
    EXPECT_TRUE(CreateDirectoryRecursive(m_Folder / "a/b/c"));
    EXPECT_TRUE(IsDirectoryCreated(m_Folder / "a/b/c"));
    EXPECT_TRUE(CreateDirectoryRecursive(m_Folder / "a/b"));
    // The slash at the end adds no empty last part, and the existing "a/b" is passed over.
    EXPECT_TRUE(CreateDirectoryRecursive(m_Folder / "a/b/d/"));
    EXPECT_TRUE(IsDirectoryCreated(m_Folder / "a/b/d"));

    Touch(m_Folder / "file");
    EXPECT_FALSE(CreateDirectoryRecursive(m_Folder / "file"));
    // A file in the middle of the path stops the creation, just as one at its end does.
    EXPECT_FALSE(CreateDirectoryRecursive(m_Folder / "file/below"));
    EXPECT_FALSE(CreateDirectoryRecursive(""));
}

TEST_F(FileUtilitiesTests, DeleteFileOrDirectory)
{
    ASSERT_TRUE(CreateDirectoryRecursive(m_Folder / "tree/deep/er"));
    Touch(m_Folder / "tree/a");
    // A name that the folder listing would skip. The delete has to find it all the same, because a
    // folder with an entry left in it cannot be removed.
    Touch(m_Folder / "tree/deep/.b");
    Touch(m_Folder / "tree/deep/er/c");
    ASSERT_TRUE(CreateDirectory(m_Folder / "outside"));
    Touch(m_Folder / "outside/kept");
    // Following this link would delete files outside the tree.
    ASSERT_EQ(0, symlink((m_Folder / "outside").c_str(), (m_Folder / "tree/link").c_str()));

    EXPECT_TRUE(DeleteFileOrDirectory(m_Folder / "tree"));
    EXPECT_FALSE(IsDirectoryCreated(m_Folder / "tree"));
    // A link is removed, not followed.
    EXPECT_TRUE(IsFileCreated(m_Folder / "outside/kept"));

    EXPECT_TRUE(DeleteFileOrDirectory(m_Folder / "outside/kept"));
    EXPECT_FALSE(IsFileCreated(m_Folder / "outside/kept"));
    EXPECT_FALSE(DeleteFileOrDirectory(m_Folder / "missing"));
}

TEST_F(FileUtilitiesTests, InUseFindsLockedFilesBelowAFolder)
{
    ASSERT_TRUE(CreateDirectoryRecursive(m_Folder / "data/sub"));
    Touch(m_Folder / "data/one");
    Touch(m_Folder / "data/sub/two");
    // A link back up must not make the walk go round for ever.
    ASSERT_EQ(0, symlink((m_Folder / "data").c_str(), (m_Folder / "data/sub/loop").c_str()));
    EXPECT_FALSE(IsFileOrDirectoryInUse(m_Folder / "data"));

    int holder = open((m_Folder / "data/sub/two").c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    // A shared lock is enough to count as in use, and one locked file two levels down marks the
    // whole folder.
    ASSERT_EQ(0, flock(holder, LOCK_SH));
    EXPECT_TRUE(IsFileOrDirectoryInUse(m_Folder / "data"));
    EXPECT_TRUE(IsFileOrDirectoryInUse(m_Folder / "data/sub/two"));
    // The file beside the locked one stays free.
    EXPECT_FALSE(IsFileOrDirectoryInUse(m_Folder / "data/one"));
    // Closing the only descriptor of this open releases its lock.
    close(holder);
    EXPECT_FALSE(IsFileOrDirectoryInUse(m_Folder / "data"));
    EXPECT_FALSE(IsFileOrDirectoryInUse(m_Folder / "missing"));
}

TEST_F(FileUtilitiesTests, ApplicationFolders)
{
    // Kept for the end of the test, since later tests in the same process see whatever is set
    // here.
    std::string bundle = GetBundlePath();
    std::string caches = GetCachesFolder();
    std::string documents = GetDocumentsFolder();

    SetBundlePath("/opt/game");
    EXPECT_EQ("/opt/game/Data", GetDataFolder());
    EXPECT_EQ("/opt/game/Data/Raw", GetStreamingAssetsFolder());

    // Neither "Library" nor "Caches" exists yet; both are there once the folder has been asked
    // for.
    SetCachesFolder(m_Folder / "Library/Caches");
    EXPECT_EQ(m_Folder / "Library/Caches", GetTemporaryCacheFolder());
    EXPECT_TRUE(IsDirectoryCreated(m_Folder / "Library/Caches"));

    SetDocumentsFolder(m_Folder / "Documents");
    EXPECT_EQ(m_Folder / "Documents", GetPersistentDataFolder());
    EXPECT_TRUE(IsDirectoryCreated(m_Folder / "Documents"));

    {
        // A recorder for this block only: an empty setting and a folder that cannot be made both
        // give an empty path without a log line.
        LogRecorder log;
        SetDocumentsFolder("");
        EXPECT_EQ("", GetPersistentDataFolder());
        Touch(m_Folder / "blocked");
        SetCachesFolder(m_Folder / "blocked/Caches");
        EXPECT_EQ("", GetTemporaryCacheFolder());
        EXPECT_EQ(0u, log.Size());
    }
    // A file where the data folder should be: no folder, and the reason named.
    EXPECT_EQ("", PersistentDataFolderFailure());
    SetDocumentsFolder(m_Folder / "blocked/vorna");
    EXPECT_EQ("", GetPersistentDataFolder());
    // The message names both the wanted folder and the part of its path that is in the way, here
    // the file "blocked" made above.
    EXPECT_EQ("The data folder " + (m_Folder / "blocked/vorna") + " cannot be made (" + (m_Folder / "blocked") +
                  " is a file): nothing can be saved",
              PersistentDataFolderFailure());
    // The reason is not kept: it is empty again once the setting points to a usable folder.
    SetDocumentsFolder(m_Folder / "Documents");
    EXPECT_EQ("", PersistentDataFolderFailure());

    SetBundlePath(bundle);
    SetCachesFolder(caches);
    SetDocumentsFolder(documents);
}
