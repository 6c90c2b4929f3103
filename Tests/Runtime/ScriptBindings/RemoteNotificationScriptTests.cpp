/*
 * Adds two notification payloads natively, has the managed ServiceDriver read them back as one
 * string, and compares that string with the expected text. The notification list is shared state,
 * so the test clears it before filling it and again before the second read, which must find it
 * empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Foundation/PropertyList.h"
#include "PlatformDependent/iPhonePlayer/Input/iPhoneInputImpl.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Tests/Runtime/ScriptBindings/ExportGeneratedTestSupport.h"

namespace
{
typedef PropertyListValue P;

std::string ReadThroughScripts()
{
    MonoMethod* read = mono_class_get_method_from_name(ExportGeneratedTestSupport::ProbeClass("ServiceDriver"), "ReadRemoteNotifications", 0);
    EXPECT_NE(nullptr, read);
    MonoObject* exception = NULL;
    // With an exception slot passed, a managed exception is handed back there instead of going
    // unhandled, so it becomes a test failure.
    MonoObject* text = read != NULL ? mono_runtime_invoke(read, NULL, NULL, &exception) : NULL;
    EXPECT_EQ(nullptr, exception);
    return ExportGeneratedTestSupport::ToUtf8(text);
}
} // namespace

TEST(RemoteNotificationScripts, AnInjectedPayloadReadsBackThroughTheScriptCalls)
{
    ClearRemoteNotifications();
    AddRemoteNotification(*P::Dictionary({ { P::String("aps"), P::Dictionary({ { P::String("alert"), P::String("Hi") }, { P::String("badge"), P::Int32(3) } }) },
                                           { P::String("k"), P::String("v") } }));
    AddRemoteNotification(*P::Dictionary(
        { { P::String("aps"), P::Dictionary({ { P::String("alert"), P::Dictionary({ { P::String("body"), P::String("Quiet") }, { P::String("show-view"), P::Boolean(false) } }) },
                                              { P::String("sound"), P::String("ding.caf") } }) } }));
    // The plain-string alert gives True, show-view false gives False, and an absent sound or badge
    // reads as null or 0.
    EXPECT_EQ("2|Hi,True,3,null,k=v|Quiet,False,0,ding.caf|Index out of bounds.", ReadThroughScripts());
    ClearRemoteNotifications();
    EXPECT_EQ("0|Index out of bounds.", ReadThroughScripts());
}
