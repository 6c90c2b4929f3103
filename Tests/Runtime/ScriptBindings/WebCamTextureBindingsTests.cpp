/*
 * Feeds a made-up list of capture devices to the camera binding and checks the managed array it
 * returns. Each test sets the shared AVFoundation settings before the call, and ReadDevices turns
 * array elements back into native values that can be compared whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/AVFoundation/AVCaptureSession.h"
#include "Runtime/ExportGenerated/WebCamTextureBindings.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Tests/Runtime/ScriptBindings/ExportGeneratedTestSupport.h"

using namespace ExportGeneratedTestSupport;

namespace WebCamTextureBindingsTests
{
struct Device
{
    std::string name;
    int flags;
    bool operator==(const Device& other) const { return name == other.name && flags == other.flags; }
};

std::vector<Device> ReadDevices(MonoArray* array)
{
    std::vector<Device> devices;
    MonoClass* klass = EngineClass("WebCamDevice");
    MonoClassField* name = mono_class_get_field_from_name(klass, "m_Name");
    MonoClassField* flags = mono_class_get_field_from_name(klass, "m_Flags");
    // The elements are structs stored inline, so finding element i needs the array class's own
    // element size as the stride.
    const int size = mono_array_element_size(mono_object_get_class(reinterpret_cast<MonoObject*>(array)));
    for (uintptr_t i = 0; i < mono_array_length(array); i++)
    {
        // mono_field_get_value reads from an object, so the inline struct is boxed, which copies
        // it, before its fields are fetched.
        MonoObject* boxed = mono_value_box(mono_domain_get(), klass, mono_array_addr_with_size(array, size, i));
        MonoObject* text = NULL;
        // No expected flag is -1, so a value left unread shows up as a difference.
        int value = -1;
        mono_field_get_value(boxed, name, &text);
        mono_field_get_value(boxed, flags, &value);
        devices.push_back(Device{ ToUtf8(text), value });
    }
    return devices;
}

AVCaptureDeviceSetting Camera(const char* name, AVCaptureDevicePosition position)
{
    AVCaptureDeviceSetting camera;
    camera.localizedName = name;
    camera.position = position;
    return camera;
}
} // namespace WebCamTextureBindingsTests

using namespace WebCamTextureBindingsTests;

TEST(WebCamTextureBindings, DevicesAreManagedRecordsInThePlatformsOrder)
{
    Manager();
    GetAVFoundationSettings().videoDevices = { Camera("Back Camera", AVCaptureDevicePositionBack), Camera("Front Camera", AVCaptureDevicePositionFront),
                                               Camera("Back Camera", AVCaptureDevicePositionUnspecified) };
    MonoArray* array = WebCamTexture_get_devices();
    // Emptied before the array is examined, so the result has to stand on its own and no cameras
    // are left for later tests.
    GetAVFoundationSettings().videoDevices.clear();
    ASSERT_NE(nullptr, array);
    EXPECT_EQ(EngineClass("WebCamDevice"), mono_class_get_element_class(mono_object_get_class(reinterpret_cast<MonoObject*>(array))));
    // A name met before gets the try number appended.
    const std::vector<Device> expected = { { "Back Camera", 0 }, { "Front Camera", 1 }, { "Back Camera 1", 0 } };
    // Only the front camera carries flag 1; an unspecified position gives 0, like the back camera.
    EXPECT_EQ(expected, ReadDevices(array));
    // The names survive a collection: they were stored where the collector sees them.
    mono_gc_collect(mono_gc_max_generation());
    EXPECT_EQ(expected, ReadDevices(array));
}

TEST(WebCamTextureBindings, WithoutCamerasTheListIsEmpty)
{
    Manager();
    GetAVFoundationSettings().videoDevices.clear();
    MonoArray* array = WebCamTexture_get_devices();
    ASSERT_NE(nullptr, array);
    EXPECT_EQ(0u, mono_array_length(array));
}
