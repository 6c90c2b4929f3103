/*
 * Checks that a managed event class has the byte layout native code expects, and how its string
 * conversion treats null. The layout tests run one check on an engine image that passes and on
 * probe images that fail in known ways, reading the outcome from the log.
 */
#include <gtest/gtest.h>

#include "Runtime/ExportGenerated/ImmediateGUIBindings.h"
#include "Runtime/ExportGenerated/MathBindings.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Tests/Runtime/ScriptBindings/ExportGeneratedTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

TEST(ImmediateGUIBindings, TheManagedEventHoldsTheInputRecord)
{
    LogRecorder log;
    EXPECT_TRUE(CheckGUIEventLayout(ExportGeneratedTestSupport::EngineImage()));
    EXPECT_EQ(0u, log.Size());
    MonoClass* event = ExportGeneratedTestSupport::EngineClass("Event");
    ASSERT_NE(nullptr, event);
    // Sizes count from the object header: the fields take 48 bytes and m_CommandName starts at 40,
    // so 8 bytes are left for it.
    EXPECT_EQ(int(sizeof(MonoObject)) + 48, mono_class_instance_size(event));
    EXPECT_EQ(sizeof(MonoObject) + 40, mono_field_get_offset(mono_class_get_field_from_name(event, "m_CommandName")));
}

TEST(ImmediateGUIBindings, TheEventCheckReportsAFieldOutOfOrder)
{
    LogRecorder log;
    EXPECT_FALSE(CheckGUIEventLayout(ExportGeneratedTestSupport::ListProbeImage()));
    // The two fields have swapped places, 36 against 38, so one wrong order gives two messages.
    EXPECT_EQ(1u, log.Count("Record type layout check: VornaEngine.Event.m_Character is at 38, the engine's at 36"));
    EXPECT_EQ(1u, log.Count("Record type layout check: VornaEngine.Event.m_KeyCode is at 36, the engine's at 38"));
    EXPECT_FALSE(CheckEngineTypeLayouts(ExportGeneratedTestSupport::ListProbeImage()));
    EXPECT_FALSE(CheckGUIEventLayout(ExportGeneratedTestSupport::ProbeImage()));
    EXPECT_EQ(1u, log.Count("VornaEngine.Event is missing"));
    // A null image counts as a failed check.
    EXPECT_FALSE(CheckGUIEventLayout(nullptr));
}

TEST(ImmediateGUIBindings, AStringConvertedToNothingFreesTheOldOne)
{
    void* first = Event_ConvertStringToCString(nullptr, mono_string_new(mono_domain_get(), "Copy"));
    void* second = Event_ConvertStringToCString(nullptr, mono_string_new(mono_domain_get(), "Copy"));
    ASSERT_NE(nullptr, first);
    EXPECT_NE(first, second);
    EXPECT_STREQ("Copy", static_cast<const char*>(first));
    // The copies have different addresses, so each is handed back in its own call.
    EXPECT_EQ(nullptr, Event_ConvertStringToCString(first, nullptr));
    EXPECT_EQ(nullptr, Event_ConvertStringToCString(second, nullptr));
    EXPECT_EQ(nullptr, Event_ConvertCStringToString(nullptr));
}
