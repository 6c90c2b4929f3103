/*
 * Checks that the device reports its orientation, and posts changes to the notification center,
 * only between begin and end calls. These calls nest: after two begins it takes two ends to switch
 * the reports off. The physical orientation can be set at any time and is remembered.
 */
#include "Platform/UIKit/NSNotificationCenter.h"
#include "Platform/UIKit/UIDevice.h"
#include "Platform/UIKit/UIKitTestControl.h"

#include <gtest/gtest.h>

namespace
{
TEST(UIDeviceTests, OrientationIsKnownOnlyWhileNotificationsAreGenerated)
{
    ResetUIKitForTests();
    UIDevice& device = UIDevice::currentDevice();
    int notifications = 0;
    NSNotificationCenter::defaultCenter().addObserverForName(UIDeviceOrientationDidChangeNotification,
                                                             [&](const NSNotification& n) {
                                                                 EXPECT_EQ(&device, n.object);
                                                                 ++notifications;
                                                             });
    EXPECT_EQ(UIDeviceOrientationUnknown, device.orientation());
    // Set while nothing is generated: no notification goes out, but the value is there after the
    // begin calls.
    device.setPhysicalOrientation(UIDeviceOrientationLandscapeLeft);
    EXPECT_EQ(0, notifications);
    device.beginGeneratingDeviceOrientationNotifications();
    device.beginGeneratingDeviceOrientationNotifications();
    EXPECT_EQ(UIDeviceOrientationLandscapeLeft, device.orientation());
    device.setPhysicalOrientation(UIDeviceOrientationFaceDown);
    device.setPhysicalOrientation(UIDeviceOrientationFaceDown);
    device.setPhysicalOrientation(UIDeviceOrientation(9));
    // Only the first of the three calls counts; the second repeats the same orientation and 9 is
    // not a valid one.
    EXPECT_EQ(1, notifications);
    device.endGeneratingDeviceOrientationNotifications();
    EXPECT_TRUE(device.isGeneratingDeviceOrientationNotifications());
    device.endGeneratingDeviceOrientationNotifications();
    // One end more than there were begins must leave generation off.
    device.endGeneratingDeviceOrientationNotifications();
    EXPECT_FALSE(device.isGeneratingDeviceOrientationNotifications());
    EXPECT_EQ(UIDeviceOrientationUnknown, device.orientation());
    EXPECT_EQ("6.0", device.systemVersion());
    EXPECT_EQ(UIUserInterfaceIdiomPhone, device.userInterfaceIdiom());
    ResetUIKitForTests();
}

}
