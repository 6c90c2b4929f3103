/*
 * Checks how the player's settings text is parsed, from a missing file through good and bad lines
 * to a path that is no regular file. The parsing tests write their text into a fresh temporary
 * folder, read it back and compare the fields and the list of problems. A bad number leaves the
 * field at 0, which stands for the default, and adds a problem, so the problems are compared word
 * for word.
 */
#include "PlatformDependent/iPhonePlayer/PlayerSettingsFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Platform/Foundation/UserDefaults.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

namespace
{
// EXPECT is used because gtest's ASSERT macros need a function returning void.
PlayerSettingsFile ReadText(TempFolder& folder, const std::string& text)
{
    const std::string path = folder / "PlayerSettings";
    EXPECT_TRUE(WriteBytesToFile(text.data(), text.size(), path));
    return PlayerSettingsFile::Read(path);
}
} // namespace

TEST(PlayerSettingsFileTest, AMissingFileGivesTheDefaults)
{
    TempFolder folder;
    PlayerSettingsFile settings = PlayerSettingsFile::Read(folder / "PlayerSettings");
    EXPECT_EQ("", settings.pinnedServerKey);
    EXPECT_EQ(0u, settings.imagePixelLimit);
    EXPECT_TRUE(settings.problems.empty());
}

TEST(PlayerSettingsFileTest, KeysValuesAndComments)
{
    TempFolder folder;
    const std::string key(64, 'a');
    // The spaces, the carriage return, the trailing comment and the empty line must all disappear:
    // "1024 # small" reads as 1024.
    PlayerSettingsFile settings = ReadText(folder, "# pinned for the test server\n  pinnedServerKey = " + key + "  \r\nimagePixelLimit=1024 # small\n\n"
                                                   "downloadByteLimit = 1048576\ntrustedCertificatesFile = /home/me/my-ca.pem\n");
    EXPECT_EQ(key, settings.pinnedServerKey);
    EXPECT_EQ(1024u, settings.imagePixelLimit);
    EXPECT_EQ(1048576u, settings.downloadByteLimit);
    EXPECT_EQ("/home/me/my-ca.pem", settings.trustedCertificatesFile);
    EXPECT_TRUE(settings.problems.empty());
}

TEST(PlayerSettingsFileTest, BadLinesAreNamedWithTheirLine)
{
    TempFolder folder;
    const std::string path = folder / "PlayerSettings";
    // One kind of mistake per line, so the numbers 1 to 5 in the expected problems also prove that
    // parsing goes on after a bad line.
    PlayerSettingsFile settings = ReadText(folder, "pinnedServerKey = xyz\nimagePixelLimit = -5\nnoEquals\ncolour = red\ndownloadByteLimit = 0\n");
    // A pin that is no key still pins, so nothing secure gets through unauthenticated.
    EXPECT_EQ("xyz", settings.pinnedServerKey);
    EXPECT_EQ(0u, settings.imagePixelLimit);
    const std::vector<std::string> expected = {
        path + ":1: pinnedServerKey is not 64 hexadecimal digits: every secure connection will be refused",
        path + ":2: imagePixelLimit is not a positive whole number; the default is used",
        path + ":3: expected \"key = value\"",
        path + ":4: unknown setting \"colour\"",
        path + ":5: downloadByteLimit is not a positive whole number; the default is used",
    };
    EXPECT_EQ(expected, settings.problems);
}

TEST(PlayerSettingsFileTest, AFolderOrFifoInPlaceOfTheFileIsRefused)
{
    TempFolder folder;
    const std::string path = folder / "PlayerSettings";
    // Opening a FIFO without a writer blocks a plain read, so a reader that skipped the file type
    // check would hang here.
    ASSERT_EQ(0, mkfifo(path.c_str(), 0600));
    PlayerSettingsFile settings = PlayerSettingsFile::Read(path);
    ASSERT_EQ(1u, settings.problems.size());
    EXPECT_EQ(path + ": not a regular file of at most 64 KiB; the defaults are used", settings.problems[0]);
}

TEST(PlayerSettingsFileTest, TheFileLivesBesideThePreferences)
{
    TempFolder folder;
    const std::string old = UserDefaults::GetStandardPath();
    // The path is global to the process; the check below is no ASSERT, so the old path is put back
    // even on a mismatch.
    UserDefaults::SetStandardPath(folder / "UserDefaults");
    EXPECT_EQ(folder / "PlayerSettings", PlayerSettingsFile::DefaultPath());
    UserDefaults::SetStandardPath(old);
}
