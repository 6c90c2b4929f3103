/*
 * Tests the touch keyboard bindings against a fake UIKit. Keyboards are opened through the managed
 * API, then read, changed and destroyed by calling the native bindings directly. Input posted to
 * the fake platform takes effect once the main run loop has been drained, so tests call Deliver
 * between posting and checking. The keyboard delegate and the static flags are shared by the
 * process, which is why the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "PlatformDependent/iPhonePlayer/Input/KeyboardDelegate.h"
#include "Runtime/ExportGenerated/HandheldGizmosLODBindings.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Tests/Runtime/ScriptBindings/ExportGeneratedTestSupport.h"

namespace
{
class TouchScreenKeyboardBindings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetUIKitForTests();
        DestroyKeyboardDelegateForTests();
        ClearKeyboardRecord();
    }
    void TearDown() override
    {
        DestroyKeyboardDelegateForTests();
        ResetUIKitForTests();
    }
    // TouchScreenKeyboard.Open (text, type, autocorrection, multiline, secure, alert, placeholder)
    // through the engine API, so the record crosses as the runtime passes it.
    MonoObject* Open(const char* text, int type, bool multiline, bool secure, const char* placeholder)
    {
        MonoClass* keyboard = ExportGeneratedTestSupport::EngineClass("TouchScreenKeyboard");
        MonoMethod* open = mono_class_get_method_from_name(keyboard, "Open", 7);
        EXPECT_NE(nullptr, open);
        MonoDomain* domain = mono_domain_get();
        // The runtime reads value arguments through their addresses as one-byte MonoBooleans, so
        // the bool parameters are first copied into variables of that type.
        MonoBoolean autocorrection = 1, multi = multiline, isSecure = secure, alert = 0;
        void* arguments[7] = {mono_string_new(domain, text), &type, &autocorrection, &multi, &isSecure, &alert,
                              mono_string_new(domain, placeholder)};
        MonoObject* exception = nullptr;
        MonoObject* result = mono_runtime_invoke(open, nullptr, arguments, &exception);
        EXPECT_EQ(nullptr, exception);
        return result;
    }
    static std::string Text(MonoObject* keyboard)
    {
        return ExportGeneratedTestSupport::ToUtf8(reinterpret_cast<MonoObject*>(TouchScreenKeyboard_get_text(keyboard)));
    }
    // Reads the native record pointer out of the managed object's field. Null means that the
    // keyboard has been destroyed.
    static void* Record(MonoObject* keyboard)
    {
        void* record = nullptr;
        MonoClassField* field = mono_class_get_field_from_name(mono_object_get_class(keyboard), "keyboardWrapper");
        mono_field_get_value(keyboard, field, &record);
        return record;
    }
    static void Deliver()
    {
        // With a zero timeout and the return-after-one-source flag, each pass handles at most one
        // waiting source and never blocks. The loop ends at the first pass that handles none.
        while (NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0, true) == kCFRunLoopRunHandledSource)
        {
        }
    }
};
}

TEST_F(TouchScreenKeyboardBindings, OpeningShowsTheTextWithTheRequestedSettings)
{
    MonoObject* keyboard = Open("abc", 4, false, false, "name");
    ASSERT_NE(nullptr, keyboard);
    TouchScreenKeyboardData* record = static_cast<TouchScreenKeyboardData*>(Record(keyboard));
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(4, record->keyboardType);
    EXPECT_EQ("name", record->placeholder);
    EXPECT_TRUE(record->autocorrection);
    EXPECT_FALSE(record->multiline || record->secure || record->alert);
    EXPECT_EQ("abc", Text(keyboard));
    EXPECT_EQ(1, TouchScreenKeyboard_get_active(keyboard));
    EXPECT_EQ(0, TouchScreenKeyboard_get_done(keyboard));

    // The posted text is added to what the keyboard already shows: "abc" and "de" give "abcde".
    PostKeyboardText("de");
    Deliver();
    EXPECT_EQ("abcde", Text(keyboard));
    EXPECT_EQ(1, TouchScreenKeyboard_get_visible());
    PostKeyboardReturn();
    Deliver();
    EXPECT_EQ(1, TouchScreenKeyboard_get_done(keyboard));
    EXPECT_EQ(0, TouchScreenKeyboard_get_active(keyboard));
    EXPECT_EQ(0, TouchScreenKeyboard_get_visible());
    // Starts with non-zero values, so the check passes only if the getter really writes an empty
    // rectangle for the hidden keyboard.
    Rectf area(1.0f, 2.0f, 3.0f, 4.0f);
    TouchScreenKeyboard_get_area(&area);
    EXPECT_EQ(Rectf(), area);

    // A keyboard that is done can be activated again and still accepts new text.
    TouchScreenKeyboard_set_active(keyboard, 1);
    EXPECT_EQ(1, TouchScreenKeyboard_get_active(keyboard));
    TouchScreenKeyboard_set_text(keyboard, mono_string_new(mono_domain_get(), "xyz"));
    EXPECT_EQ("xyz", Text(keyboard));
    TouchScreenKeyboard_Destroy(keyboard);
}

TEST_F(TouchScreenKeyboardBindings, ADestroyedKeyboardAnswersNothingAndIgnoresWrites)
{
    MonoObject* keyboard = Open("kept", 0, true, true, "");
    // The record must exist at this point, otherwise the null check after the destroy would prove
    // nothing.
    ASSERT_NE(nullptr, Record(keyboard));
    TouchScreenKeyboard_Destroy(keyboard);
    EXPECT_EQ(nullptr, Record(keyboard));
    EXPECT_EQ("", Text(keyboard));
    EXPECT_EQ(0, TouchScreenKeyboard_get_active(keyboard));
    EXPECT_EQ(0, TouchScreenKeyboard_get_done(keyboard));
    TouchScreenKeyboard_set_text(keyboard, mono_string_new(mono_domain_get(), "lost"));
    TouchScreenKeyboard_set_active(keyboard, 0);
    // A second destroy finds no record and must do nothing, as must the two writes above.
    TouchScreenKeyboard_Destroy(keyboard);
    EXPECT_EQ(nullptr, Record(keyboard));
}

TEST_F(TouchScreenKeyboardBindings, ADestroyOffTheMainThreadIsFinishedThere)
{
    MonoObject* keyboard = Open("finalized", 0, false, false, "");
    // The pinned handle keeps the managed object alive and at a fixed address while the other
    // thread holds only a raw pointer to it.
    uint32_t handle = mono_gchandle_new(keyboard, true);
    std::thread finalizer([keyboard] {
        // A thread has to be attached to the runtime before it touches managed objects, and
        // detached again before it ends.
        mono_thread_attach(mono_get_root_domain());
        TouchScreenKeyboard_Destroy(keyboard);
        mono_thread_detach(mono_thread_current());
    });
    finalizer.join();
    // The object lets go of its record at once, even though the record itself cannot be freed on
    // this thread's behalf until later.
    EXPECT_EQ(nullptr, Record(keyboard));
    // The next keyboard call on the main thread frees the record handed over.
    EXPECT_EQ("", Text(keyboard));
    MonoObject* next = Open("next", 0, false, false, "");
    EXPECT_EQ("next", Text(next));
    TouchScreenKeyboard_Destroy(next);
    mono_gchandle_free(handle);
}

TEST_F(TouchScreenKeyboardBindings, TheStaticFlagsReachTheirOrientations)
{
    TouchScreenKeyboard_set_hideInput(1);
    EXPECT_EQ(1, TouchScreenKeyboard_get_hideInput());
    EXPECT_TRUE(GetTouchScreenKeyboardHideInput());
    TouchScreenKeyboard_set_hideInput(0);
    EXPECT_EQ(0, TouchScreenKeyboard_get_hideInput());

    struct Flag
    {
        void (*set)(MonoBoolean);
        MonoBoolean (*get)();
        int orientation;
    };
    const Flag flags[] = {
        {TouchScreenKeyboard_set_autorotateToPortrait, TouchScreenKeyboard_get_autorotateToPortrait, 1},
        {TouchScreenKeyboard_set_autorotateToPortraitUpsideDown, TouchScreenKeyboard_get_autorotateToPortraitUpsideDown, 2},
        {TouchScreenKeyboard_set_autorotateToLandscapeLeft, TouchScreenKeyboard_get_autorotateToLandscapeLeft, 3},
        {TouchScreenKeyboard_set_autorotateToLandscapeRight, TouchScreenKeyboard_get_autorotateToLandscapeRight, 4},
    };
    for (const Flag& flag : flags)
    {
        // A fresh delegate for each flag drops the orientation enabled in the previous round,
        // which would otherwise fail the check that the other three are off.
        DestroyKeyboardDelegateForTests();
        // Any non-zero value counts as true: 2 goes in and exactly 1 must be read back.
        flag.set(2);
        EXPECT_EQ(1, flag.get()) << flag.orientation;
        // Checks all four orientations, so a setter wired to the wrong one fails twice: its own
        // stays off and another turns on.
        for (int orientation = 1; orientation <= 4; ++orientation)
            EXPECT_EQ(orientation == flag.orientation, GetTouchScreenKeyboardAutorotate(orientation)) << flag.orientation;
    }
}
