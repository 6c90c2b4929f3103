/*
 * Drives static methods of the managed ServiceDriver probe and compares the text they return, so
 * each check passes through the script runtime. The fixture clears the fake UIKit and the keyboard
 * delegate around each test, because both outlive a single test. The backup test goes further and
 * reads the extended attribute straight from the file.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>

#include "Platform/UIKit/UIKitTestControl.h"
#include "PlatformDependent/iPhonePlayer/Input/KeyboardDelegate.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Tests/Runtime/ScriptBindings/ExportGeneratedTestSupport.h"

namespace
{
// A missing method, a thrown exception and a null result all come back as an empty string; the
// first two also record a failure.
std::string CallServiceDriver(const char* method, void** arguments = NULL, int count = 0)
{
    MonoMethod* found = mono_class_get_method_from_name(ExportGeneratedTestSupport::ProbeClass("ServiceDriver"), method, count);
    EXPECT_NE(nullptr, found) << method;
    MonoObject* exception = NULL;
    MonoObject* result = found != NULL ? mono_runtime_invoke(found, NULL, arguments, &exception) : NULL;
    EXPECT_EQ(nullptr, exception) << method;
    return result != NULL ? ExportGeneratedTestSupport::ToUtf8(result) : std::string();
}

class OlderDeviceScripts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetUIKitForTests();
        DestroyKeyboardDelegateForTests();
    }
    void TearDown() override
    {
        DestroyKeyboardDelegateForTests();
        ResetUIKitForTests();
    }
};
} // namespace

TEST_F(OlderDeviceScripts, ADestroyedOlderKeyboardAnswersNothingAndIgnoresWrites)
{
    EXPECT_EQ("kept,True,False|,False,False|,False", CallServiceDriver("OlderKeyboardAfterDestroy"));
}

TEST_F(OlderDeviceScripts, BothKeyboardClassesDriveTheOnePlatformKeyboard)
{
    EXPECT_EQ("two,two,True|False,False", CallServiceDriver("KeyboardsShareOne"));
    EXPECT_EQ("True,True,False,True,False,False,0", CallServiceDriver("OlderKeyboardStatics"));
}

TEST_F(OlderDeviceScripts, GizmosDrawNothingAndReadWhiteAndTheIdentity)
{
    EXPECT_EQ("True,True", CallServiceDriver("GizmosAfterRed"));
}

TEST_F(OlderDeviceScripts, TheBackupFlagIsSetAndRemovedOnTheFile)
{
    char path[] = "/tmp/vorna-backup-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    const char kName[] = "user.com.apple.MobileBackup";
    // Probes with an unrelated attribute first, so that a temporary folder without user attributes
    // skips the test instead of failing it.
    if (setxattr(path, "user.vorna.probe", "x", 1, 0) != 0)
    {
        unlink(path);
        GTEST_SKIP() << "the file system keeps no user attributes";
    }
    MonoBoolean excluded = 1;
    // The string goes in as the reference itself and the flag as an address, so assigning excluded
    // below changes what the second call receives.
    void* setArguments[] = { mono_string_new(mono_domain_get(), path), &excluded };
    CallServiceDriver("SetBackupFlag", setArguments, 2);
    unsigned char value[4] = {};
    EXPECT_EQ(1, getxattr(path, kName, value, sizeof(value)));
    EXPECT_EQ(1, value[0]);
    excluded = 0;
    CallServiceDriver("SetBackupFlag", setArguments, 2);
    EXPECT_EQ(-1, getxattr(path, kName, value, sizeof(value)));
    // ENODATA separates a removed attribute from other errors, such as a missing file.
    EXPECT_EQ(ENODATA, errno);
    unlink(path);
}
