/*
 * Tests UserDefaults, a typed key-value store that holds changes in memory until Synchronize
 * writes them to its file. The usual pattern is to write or damage a file in a temporary folder,
 * save through one store, and load the result with a fresh one, because the first would answer
 * from memory. Work that could block, die or change the process runs in another process: a forked
 * child, a guarded child, or the test binary started again, which RunAsChildProcess turns into a
 * reader before main begins.
 */
#include "Platform/Foundation/UserDefaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <cstddef>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "Tests/Runtime/Utilities/GuardedRun.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace
{
namespace fs = std::filesystem;

// Carries the store's path to the second process; when it is set, the binary acts as that process.
const char kChildVariable[] = "VORNA_DEFAULTS_CHILD_PATH";

// Values a second process must read back, and the one it adds.
struct Expected
{
    const char* key;
    UserDefaultsValue value;
};

// Covers what a text format easily loses: the limits of int, floats that are tiny, not finite or
// negative zero, empty keys and strings, and characters that need escaping in a file of lines
// separated by tabs. Parent and child both call this function, so what one writes and the other
// expects stay the same.
std::vector<Expected> SampleValues()
{
    // The length 3 keeps the NUL and the 'b' of "a\0b", which a plain C string would lose. 0.1 has
    // no exact binary form and 1.7976931348623157e308 is the largest finite double, so both need
    // enough digits in the file to come back unchanged.
    return {
        { "bool", UserDefaultsValue::Bool(true) },
        { "int min", UserDefaultsValue::Integer(std::numeric_limits<int>::min()) },
        { "int max", UserDefaultsValue::Integer(std::numeric_limits<int>::max()) },
        { "float", UserDefaultsValue::Float(1.5f) },
        { "float tiny", UserDefaultsValue::Float(std::numeric_limits<float>::denorm_min()) },
        { "float negative zero", UserDefaultsValue::Float(-0.0f) },
        { "float infinity", UserDefaultsValue::Float(-std::numeric_limits<float>::infinity()) },
        { "float nan", UserDefaultsValue::Float(std::numeric_limits<float>::quiet_NaN()) },
        { "double", UserDefaultsValue::Double(0.1) },
        { "double big", UserDefaultsValue::Double(1.7976931348623157e308) },
        { "", UserDefaultsValue::String("empty key") },
        { "tab\tnew\nline\\back\rret\x01\x7f", UserDefaultsValue::String("same\t\n\\\r\x1f") },
        { "utf8 \xc3\xa9\xe6\x97\xa5", UserDefaultsValue::String("\xf0\x9f\x98\x80 \xe2\x82\xac") },
        { "nul", UserDefaultsValue::String(std::string("a\0b", 3)) },
        { "string empty", UserDefaultsValue::String("") },
    };
}

// Run instead of the tests when the test binary is started as the second process.
int RunAsChildProcess()
{
    const char* path = std::getenv(kChildVariable);
    // The normal case: the variable is not set and the tests go ahead.
    if (!path)
        return 0;
    UserDefaults store(path);
    int failures = 0;
    for (const Expected& e : SampleValues())
    {
        UserDefaultsValue value;
        // For the "float nan" sample to pass, the comparison of values has to find two NaNs equal,
        // unlike == on plain floats.
        if (!store.ValueForKey(e.key, &value) || value != e.value)
            ++failures;
    }
    // The parent looks for this key afterwards, which shows that the second process can write as
    // well as read.
    store.SetString("written by child", "hello");
    // Ends the process here, so main and the tests do not run. 0 means that the values matched and
    // the save worked; 12 means two wrong values, and 10 that just the save failed. After a
    // mismatch the save is not tried.
    _exit(failures == 0 && store.Synchronize() ? 0 : 10 + failures);
}
// Initializing this constant is what runs the check before main.
const int gChildProcess = RunAsChildProcess();

// Makes the kernel refuse hard links to this process, as file systems without them do.
bool RefuseHardLinks()
{
    // Loads the system call's number and compares it. Jump offsets count the instructions to skip:
    // a match on link skips 2 and a match on linkat skips 1, both landing on the last instruction,
    // which fails the call with EPERM. Other calls fall through to ALLOW. Where link does not
    // exist, linkat is compared twice, which keeps the offsets the same.
    struct sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
#ifdef __NR_link
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_link, 2, 0),
#else
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 2, 0),
#endif
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
    };
    struct sock_fprog program = { (unsigned short)(sizeof(filter) / sizeof(filter[0])), filter };
    // Without PR_SET_NO_NEW_PRIVS an unprivileged process may not install a filter. A filter
    // cannot be removed again, so this belongs in a child process that ends soon after.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class UserDefaultsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running without a folder of its own.
        ASSERT_NE(m_Temp.Path(), "");
        m_Folder = m_Temp.Path();
        // The folder "store" does not exist yet. Tests that place something in it create it first;
        // the others rely on the store to do so when it saves.
        m_Path = m_Folder + "/store/UserDefaults";
    }
    // The hook is static, so one left in place would also run during the saves of later tests.
    void TearDown() override { UserDefaults::SetBeforeReplaceHook(nullptr); }

    std::string ReadFile(const std::string& path)
    {
        // A file that cannot be opened reads as "", the same as an empty one.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void WriteFile(const std::string& path, const std::string& contents)
    {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << contents;
    }
    // Fails the test when a listed key has no value, so the key list and the lookup are checked
    // against each other.
    std::map<std::string, UserDefaultsValue> AllValues(const UserDefaults& store)
    {
        std::map<std::string, UserDefaultsValue> all;
        for (const std::string& key : store.DictionaryRepresentationKeys())
        {
            UserDefaultsValue value;
            EXPECT_TRUE(store.ValueForKey(key, &value));
            all.insert_or_assign(key, value);
        }
        return all;
    }
    // The type bits of the entry itself, links not followed.
    mode_t EntryType(const std::string& path)
    {
        struct stat st;
        EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
        return st.st_mode & S_IFMT;
    }
    std::string LinkText(const std::string& path)
    {
        char text[4096];
        ssize_t n = readlink(path.c_str(), text, sizeof(text));
        // readlink adds no terminating NUL, so the length has to come from n. An entry that is not
        // a link gives "", which lets tests compare the text before and after for any kind of
        // entry.
        return n < 0 ? std::string() : std::string(text, size_t(n));
    }
    // Unlike EntryType this follows links, so for a link it gives the permission bits of the file
    // at its end.
    mode_t FileMode(const std::string& path)
    {
        struct stat st;
        EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    }

    TempFolder m_Temp;
    std::string m_Folder;
    std::string m_Path;
};

TEST_F(UserDefaultsTest, EveryKindSurvivesAReloadWithItsType)
{
    {
        // The scope ends this store before the reload, so the values checked below come from the
        // file.
        UserDefaults store(m_Path);
        for (const Expected& e : SampleValues())
            store.SetValue(e.key, e.value);
        ASSERT_TRUE(store.Synchronize()) << store.GetLastError();
    }
    UserDefaults reloaded(m_Path);
    EXPECT_FALSE(reloaded.TakeLoadError(nullptr));
    for (const Expected& e : SampleValues())
    {
        UserDefaultsValue value;
        ASSERT_TRUE(reloaded.ValueForKey(e.key, &value)) << e.key;
        EXPECT_TRUE(value == e.value) << e.key;
        // The kind is compared as well as the value, so that a number may not come back as another
        // type of number.
        EXPECT_STREQ(value.ObjCType(), e.value.ObjCType()) << e.key;
    }
    // Equal counts show that no key was split in two or merged with another by the tabs and line
    // breaks in the samples.
    EXPECT_EQ(reloaded.DictionaryRepresentationKeys().size(), SampleValues().size());
}

TEST_F(UserDefaultsTest, TypeCodesAndConversions)
{
    struct Case
    {
        UserDefaultsValue value;
        const char* type;
        bool isNumber;
        int intValue;
        float floatValue;
    };
    // Conversion to int cuts toward zero, so 2.75 gives 2 and -2.5 gives -2. 1e300 is clamped to
    // the largest int and becomes infinity as a float, and NaN gives the int 0. A string is not
    // parsed: "12" gives 0.
    const Case cases[] = {
        { UserDefaultsValue::Bool(true), "c", true, 1, 1.0f },
        { UserDefaultsValue::Integer(-3), "i", true, -3, -3.0f },
        { UserDefaultsValue::Float(2.75f), "f", true, 2, 2.75f },
        { UserDefaultsValue::Double(-2.5), "d", true, -2, -2.5f },
        { UserDefaultsValue::Double(1e300), "d", true, std::numeric_limits<int>::max(), INFINITY },
        { UserDefaultsValue::Float(NAN), "f", true, 0, NAN },
        { UserDefaultsValue::String("12"), "", false, 0, 0.0f },
    };
    for (const Case& c : cases)
    {
        EXPECT_STREQ(c.value.ObjCType(), c.type);
        EXPECT_EQ(c.value.IsNumber(), c.isNumber);
        EXPECT_EQ(c.value.IsString(), !c.isNumber);
        EXPECT_EQ(c.value.IntValue(), c.intValue) << c.type;
        // NaN is unequal to itself, so EXPECT_EQ could not pass for it.
        if (std::isnan(c.floatValue))
            EXPECT_TRUE(std::isnan(c.value.FloatValue()));
        else
            EXPECT_EQ(c.value.FloatValue(), c.floatValue);
    }
}

TEST_F(UserDefaultsTest, ChangesStayInMemoryUntilSynchronize)
{
    UserDefaults store(m_Path);
    store.SetInteger("a", 1);
    EXPECT_FALSE(fs::exists(m_Path));
    UserDefaultsValue value;
    ASSERT_TRUE(store.ValueForKey("a", &value));
    EXPECT_EQ(value.IntValue(), 1);

    ASSERT_TRUE(store.Synchronize());
    store.RemoveObjectForKey("a");
    // The removal is still in memory, so a fresh store finds the key in the file until the next
    // Synchronize. A null pointer for the value asks just whether the key exists.
    EXPECT_TRUE(UserDefaults(m_Path).ValueForKey("a", nullptr));
    ASSERT_TRUE(store.Synchronize());
    EXPECT_FALSE(UserDefaults(m_Path).ValueForKey("a", nullptr));
    EXPECT_FALSE(store.ValueForKey("a", nullptr));
}

TEST_F(UserDefaultsTest, FileIsPrivateEvenWhenAnOlderOneWasNot)
{
    // The first line names the format; a record is the type, the key and the value, separated by
    // tabs.
    WriteFile(m_Path, "VornaUserDefaults 1\nint\told\t5\n");
    WriteFile(m_Path + ".tmp", "left over by a crash");
    // chmod sets the exact modes, since the umask takes part in the mode of a newly created file.
    chmod(m_Path.c_str(), 0644);
    chmod((m_Path + ".tmp").c_str(), 0666);

    UserDefaults store(m_Path);
    store.SetString("account", "secret");
    ASSERT_TRUE(store.Synchronize()) << store.GetLastError();
    // The result must be readable by its owner alone, taking over the wider bits of neither the
    // old file nor the leftover.
    EXPECT_EQ(FileMode(m_Path), 0600u);
    EXPECT_FALSE(fs::exists(m_Path + ".tmp"));
    EXPECT_TRUE(UserDefaults(m_Path).ValueForKey("old", nullptr));
}

TEST_F(UserDefaultsTest, ValuesSurviveIntoASecondProcess)
{
    {
        UserDefaults store(m_Path);
        for (const Expected& e : SampleValues())
            store.SetValue(e.key, e.value);
        ASSERT_TRUE(store.Synchronize());
    }

    // The environment list below points into this string, so it has to live until the spawn.
    std::string variable = std::string(kChildVariable) + "=" + m_Path;
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        env.push_back(*e);
    env.push_back(&variable[0]);
    env.push_back(nullptr);
    // The link leads to the running binary, so the second process has the same samples and the
    // same RunAsChildProcess. The array is there because argv wants writable strings.
    char self[] = "/proc/self/exe";
    char* argv[] = { self, nullptr };
    pid_t pid;
    ASSERT_EQ(posix_spawn(&pid, self, nullptr, nullptr, argv, env.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A process ended by a signal has no exit status to look at.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second process read wrong values";

    UserDefaults reloaded(m_Path);
    UserDefaultsValue value;
    ASSERT_TRUE(reloaded.ValueForKey("written by child", &value));
    EXPECT_EQ(value.StringValue(), "hello");
}

TEST_F(UserDefaultsTest, CrashBeforeTheReplaceLeavesTheOldFile)
{
    {
        UserDefaults store(m_Path);
        store.SetInteger("level", 1);
        ASSERT_TRUE(store.Synchronize());
    }
    std::string before = ReadFile(m_Path);

    // The save is cut short in a forked child, so that the parent lives on to look at what is left
    // on disk.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        // Ends the child in the middle of the save. The code 7 differs from the 0 of the normal
        // way out below, which tells the parent that the hook was reached.
        UserDefaults::SetBeforeReplaceHook([](const char*) { _exit(7); });
        UserDefaults store(m_Path);
        store.SetInteger("level", 2);
        // Makes the new contents far longer than the old ones, so even a partial write into the
        // old file would show.
        store.SetString("extra", std::string(100000, 'x'));
        store.Synchronize();
        // Without _exit the child would go on with the rest of the test as a second copy of the
        // test program.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 7) << "the crash was not injected";

    EXPECT_EQ(ReadFile(m_Path), before);
    UserDefaults reloaded(m_Path);
    UserDefaultsValue value;
    ASSERT_TRUE(reloaded.ValueForKey("level", &value));
    EXPECT_EQ(value.IntValue(), 1);
    EXPECT_FALSE(reloaded.ValueForKey("extra", nullptr));
    EXPECT_FALSE(reloaded.TakeLoadError(nullptr));

    // The next write goes through over the half-done temporary file.
    reloaded.SetInteger("level", 3);
    ASSERT_TRUE(reloaded.Synchronize());
    ASSERT_TRUE(UserDefaults(m_Path).ValueForKey("level", &value));
    EXPECT_EQ(value.IntValue(), 3);
}

TEST_F(UserDefaultsTest, FailedWriteIsReportedAndKeepsTheChanges)
{
    // A regular file where the path needs a folder makes saving fail for any user, while
    // permission bits would not stop root.
    WriteFile(m_Folder + "/plain-file", "x");
    UserDefaults store(m_Folder + "/plain-file/UserDefaults");
    store.SetInteger("a", 1);
    EXPECT_FALSE(store.Synchronize());
    EXPECT_NE(store.GetLastError(), "");
    // The change is still in memory after the failure, so a later save can try again.
    EXPECT_TRUE(store.ValueForKey("a", nullptr));

    UserDefaults memoryOnly("");
    memoryOnly.SetInteger("a", 1);
    EXPECT_FALSE(memoryOnly.Synchronize());
    EXPECT_NE(memoryOnly.GetLastError(), "");
}

TEST_F(UserDefaultsTest, DamagedFileIsReportedAndKeptAside)
{
    struct Case
    {
        const char* name;
        std::string contents;
        std::vector<std::string> keptKeys;
    };
    // The first two lack the format line, so nothing is kept. In the third, records are judged one
    // by one: "4x", an empty float, an unknown type, a bool of 2 and the escape \q cost just their
    // own line. The last record has no line break, so its 12 may be a cut-off longer number and is
    // dropped too.
    const Case cases[] = {
        { "not a defaults file", "<?xml version=\"1.0\"?><plist/>", {} },
        { "empty file", "", {} },
        { "bad records", "VornaUserDefaults 1\nint\tgood\t4\nint\tbad\t4x\nfloat\tf\t\nweird\tk\t1\n"
                         "bool\tb\t2\nstring\tesc\t\\q\nstring\ts\tok\nint\tcut\t12", { "good", "s" } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Also removes the file that the case before had set aside, so that the name ".damaged" is
        // free again.
        fs::remove_all(fs::path(m_Path).parent_path());
        WriteFile(m_Path, c.contents);
        UserDefaults store(m_Path);
        std::string message;
        EXPECT_TRUE(store.TakeLoadError(&message));
        EXPECT_NE(message, "");
        // Taking the error clears it, so it is reported once.
        EXPECT_FALSE(store.TakeLoadError(nullptr));
        EXPECT_EQ(store.DictionaryRepresentationKeys(), c.keptKeys);

        store.SetInteger("new", 1);
        ASSERT_TRUE(store.Synchronize()) << store.GetLastError();
        // The save first puts the damaged contents aside, unchanged, and then gives the store's
        // name to a new file.
        EXPECT_EQ(ReadFile(m_Path + ".damaged"), c.contents);
        UserDefaults reloaded(m_Path);
        EXPECT_FALSE(reloaded.TakeLoadError(nullptr));
        EXPECT_TRUE(reloaded.ValueForKey("new", nullptr));
    }
}

TEST_F(UserDefaultsTest, MutatedFilesNeverBreakLoading)
{
    {
        UserDefaults store(m_Path);
        for (const Expected& e : SampleValues())
            store.SetValue(e.key, e.value);
        ASSERT_TRUE(store.Synchronize());
    }
    const std::string original = ReadFile(m_Path);
    // The fixed seed gives the same mutations in each run, so a failing round can be repeated.
    std::mt19937 random(1234);
    for (int round = 0; round < 400; ++round)
    {
        std::string mutated = original;
        int edits = 1 + int(random() % 4);
        // An earlier edit may have emptied the text, and a remainder by a size of 0 is undefined,
        // so the loop stops then.
        for (int e = 0; e < edits && !mutated.empty(); ++e)
        {
            size_t at = random() % mutated.size();
            switch (random() % 4)
            {
                case 0: mutated[at] = char(random()); break;
                case 1: mutated.erase(at, 1 + random() % 8); break;
                // Picks a tab, a line break, a backslash, 'x' or '0'. The doubled backslash makes
                // the last three plain characters, not an escape for NUL.
                case 2: mutated.insert(at, 1, "\t\n\\x0"[random() % 5]); break;
                case 3: mutated.resize(at); break;
            }
        }
        // A new file each round: rewriting one in place makes the file system flush it.
        fs::remove(m_Path);
        WriteFile(m_Path, mutated);
        UserDefaults store(m_Path);
        // Which values survive is left open: loading has to come to an end, and the keys it lists
        // must have values.
        auto loaded = AllValues(store);
        // Whatever was read is written back faithfully (checked now and then: each write syncs the disk).
        if (round % 50 != 0)
            continue;
        store.SetInteger("round", round);
        ASSERT_TRUE(store.Synchronize());
        UserDefaults reloaded(m_Path);
        // A fresh load must give exactly what was read from the mutated file plus this one key.
        loaded.insert_or_assign("round", UserDefaultsValue::Integer(round));
        EXPECT_EQ(AllValues(reloaded), loaded) << "round " << round;
    }
}

TEST_F(UserDefaultsTest, ConcurrentWritersLoseNothing)
{
    UserDefaults store(m_Path);
    std::vector<std::thread> threads;
    // The threads write different keys, "t0_0" to "t3_199", so no write replaces another and 4 *
    // 200 = 800 keys must be in the file. The saves at 0, 50, 100 and 150 overlap with writes of
    // other threads, whose changes must not get lost in between.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&store, t] {
            for (int i = 0; i < 200; ++i)
            {
                store.SetInteger("t" + std::to_string(t) + "_" + std::to_string(i), i);
                if (i % 50 == 0)
                    store.Synchronize();
            }
        });
    // The writers have to be done before the last save, which would otherwise miss their late
    // keys.
    for (std::thread& t : threads)
        t.join();
    ASSERT_TRUE(store.Synchronize());
    EXPECT_EQ(UserDefaults(m_Path).DictionaryRepresentationKeys().size(), 800u);
}

TEST_F(UserDefaultsTest, StandardStoreFollowsItsPath)
{
    UserDefaults::SetStandardPath(m_Path);
    UserDefaults::Standard().SetInteger("x", 9);
    std::string other = m_Folder + "/other/UserDefaults";
    // Moving the store writes out what the old one held.
    UserDefaults::SetStandardPath(other);
    EXPECT_EQ(UserDefaults::Standard().GetPath(), other);
    EXPECT_EQ(UserDefaults::GetStandardPath(), other);
    // The values stay behind with the old file, and the store at the new path starts without them.
    // The test never calls Synchronize, so the old file exists because of the move.
    EXPECT_FALSE(UserDefaults::Standard().ValueForKey("x", nullptr));
    EXPECT_TRUE(UserDefaults(m_Path).ValueForKey("x", nullptr));
}

TEST_F(UserDefaultsTest, SomethingElseInPlaceOfTheStoreIsNeitherReadNorReplaced)
{
    struct Case
    {
        const char* name;
        // Makes the entry at the store's path.
        bool (*make)(const std::string& path);
        const char* loadReason;
    };
    // Opening a FIFO that has no writer can block, and /dev/zero never ends, so a store that
    // simply opened and read its path would hang. The last link's text is relative and leads to
    // the FIFO beside it.
    const Case cases[] = {
        { "FIFO", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; }, "a FIFO, not a regular file" },
        { "link to /dev/zero", [](const std::string& p) { return symlink("/dev/zero", p.c_str()) == 0; }, "a character device, not a regular file" },
        { "folder", [](const std::string& p) { return mkdir(p.c_str(), 0700) == 0 && mkdir((p + "/inside").c_str(), 0700) == 0; }, "a folder, not a regular file" },
        { "link to a FIFO",
          [](const std::string& p) { return mkfifo((p + "-fifo").c_str(), 0600) == 0 && symlink("UserDefaults-fifo", p.c_str()) == 0; },
          "a FIFO, not a regular file" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(fs::path(m_Path).parent_path());
        fs::create_directories(fs::path(m_Path).parent_path());
        ASSERT_TRUE(c.make(m_Path));
        // Taken before the store sees the entry and compared again afterwards, to show that it was
        // not replaced.
        const mode_t type = EntryType(m_Path);
        const std::string link = LinkText(m_Path);
        // A store that blocked or read without end would never get here.
        ExpectInGuardedChild([&] {
            UserDefaults store(m_Path);
            std::string message;
            EXPECT_TRUE(store.TakeLoadError(&message));
            // For a link, the reason describes what the link leads to, not the link.
            EXPECT_EQ(message, "Could not read " + m_Path + ": " + c.loadReason);
            EXPECT_TRUE(store.DictionaryRepresentationKeys().empty());
            store.SetInteger("a", 1);
            // Saving would put a file in the place of something that is not a store, so it fails,
            // and the change stays in memory.
            EXPECT_FALSE(store.Synchronize());
            EXPECT_TRUE(Contains(store.GetLastError(), m_Path)) << store.GetLastError();
            EXPECT_TRUE(Contains(store.GetLastError(), "not a regular file")) << store.GetLastError();
            EXPECT_TRUE(store.ValueForKey("a", nullptr));
        }, 5);
        EXPECT_EQ(EntryType(m_Path), type);
        EXPECT_EQ(LinkText(m_Path), link);
        // Such an entry is not treated as a damaged store, so nothing is put aside.
        EXPECT_FALSE(fs::exists(m_Path + ".damaged"));
        EXPECT_FALSE(fs::exists(m_Path + ".tmp"));
    }
}

TEST_F(UserDefaultsTest, AStoreLargerThanTheCapIsNotReadAndIsKeptAside)
{
    WriteFile(m_Path, "VornaUserDefaults 1\nint\tbig\t1\n");
    // 16 * 1024 * 1024 + 1 = 16777217 bytes, one more than the limit.
    const off_t size = (off_t(16) << 20) + 1;
    // Growing the file this way fills it with zero bytes and leaves the valid record at its start.
    // That the key "big" is not found below shows that the file is not read even in part.
    ASSERT_EQ(truncate(m_Path.c_str(), size), 0);
    UserDefaults store(m_Path);
    std::string message;
    EXPECT_TRUE(store.TakeLoadError(&message));
    EXPECT_EQ(message, "Could not read " + m_Path + ": larger than the 16 MiB a defaults file may have");
    EXPECT_FALSE(store.ValueForKey("big", nullptr));
    store.SetInteger("small", 1);
    ASSERT_TRUE(store.Synchronize()) << store.GetLastError();
    // The file is set aside with its full size, not cut to the limit.
    EXPECT_EQ(fs::file_size(m_Path + ".damaged"), uintmax_t(size));
    EXPECT_TRUE(UserDefaults(m_Path).ValueForKey("small", nullptr));
}

TEST_F(UserDefaultsTest, AStoreThatIsALinkIsWrittenThroughToTheFileItLeadsTo)
{
    const std::string target = m_Folder + "/elsewhere/prefs";
    WriteFile(target, "VornaUserDefaults 1\nint\told\t5\n");
    chmod(target.c_str(), 0644);
    fs::create_directories(fs::path(m_Path).parent_path());
    // A relative link, through a second link, as people make them.
    ASSERT_EQ(symlink("../elsewhere/prefs", (m_Folder + "/store/middle").c_str()), 0);
    // Link texts are resolved from the folder that holds the link: "middle" is beside the store's
    // path, and "../elsewhere" starts from "store".
    ASSERT_EQ(symlink("middle", m_Path.c_str()), 0);

    UserDefaults store(m_Path);
    EXPECT_FALSE(store.TakeLoadError(nullptr));
    EXPECT_TRUE(store.ValueForKey("old", nullptr));
    store.SetInteger("new", 6);
    ASSERT_TRUE(store.Synchronize()) << store.GetLastError();

    // Replacing the entry at the store's own path would have turned the link into a regular file.
    // Both links must still be there with their old texts.
    EXPECT_EQ(EntryType(m_Path), mode_t(S_IFLNK));
    EXPECT_EQ(LinkText(m_Path), "middle");
    EXPECT_EQ(LinkText(m_Folder + "/store/middle"), "../elsewhere/prefs");
    // The keys are written in sorted order, so "new" comes before "old".
    EXPECT_EQ(ReadFile(target), "VornaUserDefaults 1\nint\tnew\t6\nint\told\t5\n");
    EXPECT_EQ(FileMode(target), 0600u);
    // One entry here and two in "store" mean that no temporary file was left in either folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Folder + "/elsewhere"), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Folder + "/store"), fs::directory_iterator()), 2);

    // A damaged file behind the link is kept beside it.
    WriteFile(target, "damaged");
    UserDefaults damaged(m_Path);
    EXPECT_TRUE(damaged.TakeLoadError(nullptr));
    damaged.SetInteger("again", 1);
    ASSERT_TRUE(damaged.Synchronize()) << damaged.GetLastError();
    EXPECT_EQ(ReadFile(target + ".damaged"), "damaged");
    EXPECT_EQ(EntryType(m_Path), mode_t(S_IFLNK));
}

TEST_F(UserDefaultsTest, ALinkThatLeadsNowhereIsNotReplaced)
{
    fs::create_directories(fs::path(m_Path).parent_path());
    ASSERT_EQ(symlink("../missing/prefs", m_Path.c_str()), 0);
    UserDefaults store(m_Path);
    // A link to a missing file loads like a store that has not been saved yet, without an error;
    // the save is what fails.
    EXPECT_FALSE(store.TakeLoadError(nullptr));
    store.SetInteger("a", 1);
    EXPECT_FALSE(store.Synchronize());
    EXPECT_EQ(store.GetLastError(), "Not saving through the link " + m_Path + ": No such file or directory");
    EXPECT_EQ(LinkText(m_Path), "../missing/prefs");
    // The missing folder of a link's target is not created, unlike the missing folder of a plain
    // store path.
    EXPECT_FALSE(fs::exists(m_Folder + "/missing"));
}

TEST_F(UserDefaultsTest, StaleTemporaryEntriesDoNotBlockSaving)
{
    const std::string temporary = m_Path + ".tmp";
    const std::string victim = m_Folder + "/victim";
    struct Case
    {
        const char* name;
        std::function<bool()> make;
        // Links are removed (never followed); other entries are bypassed and left as they are.
        bool left;
    };
    // Following the first link would overwrite the victim, and following the second would create a
    // file outside the store's folder; both are checked after the saves.
    const Case cases[] = {
        { "link to another file", [&] { return symlink(victim.c_str(), temporary.c_str()) == 0; }, false },
        { "link to nowhere", [&] { return symlink((m_Folder + "/created-through-link").c_str(), temporary.c_str()) == 0; }, false },
        { "folder", [&] { return mkdir(temporary.c_str(), 0700) == 0 && mkdir((temporary + "/inside").c_str(), 0700) == 0; }, true },
        { "FIFO", [&] { return mkfifo(temporary.c_str(), 0600) == 0; }, true },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(fs::path(m_Path).parent_path());
        WriteFile(m_Path, "VornaUserDefaults 1\nint\told\t5\n");
        WriteFile(victim, "not yours");
        ASSERT_TRUE(c.make());
        // Runs in a guarded child because opening a FIFO for writing can block while nobody reads
        // from it.
        ExpectInGuardedChild([&] {
            // The second round meets whatever the first save left behind, such as the folder or
            // the FIFO.
            for (int round = 0; round < 2; ++round)
            {
                UserDefaults store(m_Path);
                store.SetInteger("round", round);
                ASSERT_TRUE(store.Synchronize()) << store.GetLastError();
                UserDefaultsValue value;
                ASSERT_TRUE(UserDefaults(m_Path).ValueForKey("round", &value));
                EXPECT_EQ(value.IntValue(), round);
                EXPECT_TRUE(UserDefaults(m_Path).ValueForKey("old", nullptr));
                EXPECT_EQ(FileMode(m_Path), 0600u);
            }
        });
        EXPECT_EQ(ReadFile(victim), "not yours");
        EXPECT_FALSE(fs::exists(m_Folder + "/created-through-link"));
        EXPECT_EQ(EntryType(m_Path), mode_t(S_IFREG));
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::path(m_Path).parent_path()))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives its entries in no fixed order.
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected = { "UserDefaults" };
        if (c.left)
            expected.push_back("UserDefaults.tmp");
        // Comparing the whole listing also catches a temporary file left under some other name.
        EXPECT_EQ(names, expected);
    }
}

TEST_F(UserDefaultsTest, EachDamagedFileIsKeptUnderItsOwnNumberedName)
{
    struct Step
    {
        std::string contents;
        const char* keptAs;
    };
    // The first free name is used: ".damaged", then ".damaged.2" and so on, with no ".damaged.1".
    const Step steps[] = {
        { "first damage", ".damaged" },
        { "second damage", ".damaged.2" },
        // ".damaged.3" is a folder by then.
        { "third damage", ".damaged.4" },
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.contents);
        if (std::string(step.keptAs) == ".damaged.4")
        {
            // A folder takes up the name just as a file would, so the next number is used.
            ASSERT_TRUE(fs::create_directory(m_Path + ".damaged.3"));
        }
        // The files set aside earlier stay, so that this step finds their names taken.
        fs::remove(m_Path);
        WriteFile(m_Path, step.contents);
        UserDefaults store(m_Path);
        EXPECT_TRUE(store.TakeLoadError(nullptr));
        store.SetInteger("new", 1);
        ASSERT_TRUE(store.Synchronize()) << store.GetLastError();
        EXPECT_EQ(ReadFile(m_Path + step.keptAs), step.contents);
        std::string notice;
        EXPECT_TRUE(store.TakeSaveNotice(&notice));
        EXPECT_EQ(notice, "The damaged file " + m_Path + " was kept as " + m_Path + step.keptAs);
        // Like the load error, the notice is cleared when it is taken.
        EXPECT_FALSE(store.TakeSaveNotice(nullptr));
    }
    EXPECT_EQ(ReadFile(m_Path + ".damaged"), "first damage");
    EXPECT_EQ(ReadFile(m_Path + ".damaged.2"), "second damage");
    EXPECT_TRUE(fs::is_empty(m_Path + ".damaged.3"));
}

TEST_F(UserDefaultsTest, WithoutHardLinksTheDamagedFileIsCopied)
{
    WriteFile(m_Path, "damaged, where links are refused");
    // Takes up the first name, so the copy has to go on to ".damaged.2" as a link would.
    ASSERT_TRUE(fs::create_directory(m_Path + ".damaged"));
    ExpectInGuardedChild([&] {
        // The filter lasts as long as the process, so it is installed in the child and leaves the
        // other tests alone.
        ASSERT_TRUE(RefuseHardLinks());
        // Proves that links are refused here; otherwise the save could link the file and the test
        // would pass without any copying.
        ASSERT_NE(link(m_Path.c_str(), (m_Path + ".probe").c_str()), 0);
        UserDefaults store(m_Path);
        EXPECT_TRUE(store.TakeLoadError(nullptr));
        store.SetInteger("new", 1);
        ASSERT_TRUE(store.Synchronize()) << store.GetLastError();
        EXPECT_TRUE(store.TakeSaveNotice(nullptr));
    });
    EXPECT_EQ(ReadFile(m_Path + ".damaged.2"), "damaged, where links are refused");
    // The copy is a new file with a mode of its own, which has to be as private as the store's.
    EXPECT_EQ(FileMode(m_Path + ".damaged.2"), 0600u);
    EXPECT_TRUE(fs::is_empty(m_Path + ".damaged"));
    EXPECT_TRUE(UserDefaults(m_Path).ValueForKey("new", nullptr));
}

TEST_F(UserDefaultsTest, ADamagedFileThatCannotBeKeptIsNotOverwritten)
{
    WriteFile(m_Path, "damaged");
    ASSERT_TRUE(fs::create_directory(m_Path + ".damaged"));
    // Together with ".damaged" this takes all 100 names that the store tries.
    for (int number = 2; number <= 100; ++number)
        ASSERT_TRUE(fs::create_directory(m_Path + ".damaged." + std::to_string(number)));
    UserDefaults store(m_Path);
    store.SetInteger("new", 1);
    EXPECT_FALSE(store.Synchronize());
    EXPECT_EQ(store.GetLastError(), "Not saving over the damaged file " + m_Path + ", which could not be kept aside: every name up to " +
                                        m_Path + ".damaged.100 is taken");
    EXPECT_EQ(ReadFile(m_Path), "damaged");
    EXPECT_FALSE(fs::exists(m_Path + ".tmp"));
    // Once a name is free again, the next save keeps the file there.
    fs::remove(m_Path + ".damaged.57");
    // The same store tries again: the failed save has lost neither the new value nor the knowledge
    // that the file on disk is damaged.
    ASSERT_TRUE(store.Synchronize()) << store.GetLastError();
    EXPECT_EQ(ReadFile(m_Path + ".damaged.57"), "damaged");
    EXPECT_TRUE(UserDefaults(m_Path).ValueForKey("new", nullptr));
}
}
