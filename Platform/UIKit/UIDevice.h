#pragma once

#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIKitSettings.h"

#include <string>

enum UIDeviceOrientation
{
    UIDeviceOrientationUnknown = 0,
    UIDeviceOrientationPortrait = 1,
    UIDeviceOrientationPortraitUpsideDown = 2,
    UIDeviceOrientationLandscapeLeft = 3,
    UIDeviceOrientationLandscapeRight = 4,
    UIDeviceOrientationFaceUp = 5,
    UIDeviceOrientationFaceDown = 6,
};

// Numbered like the device orientations the interface follows: the interface turns the other
// way from the device, so device landscape left is interface landscape right.
enum UIInterfaceOrientation
{
    UIInterfaceOrientationPortrait = 1,
    UIInterfaceOrientationPortraitUpsideDown = 2,
    UIInterfaceOrientationLandscapeRight = 3,
    UIInterfaceOrientationLandscapeLeft = 4,
};

// Bit 1 << orientation.
enum UIInterfaceOrientationMask
{
    UIInterfaceOrientationMaskPortrait = 1 << UIInterfaceOrientationPortrait,
    UIInterfaceOrientationMaskPortraitUpsideDown = 1 << UIInterfaceOrientationPortraitUpsideDown,
    UIInterfaceOrientationMaskLandscapeRight = 1 << UIInterfaceOrientationLandscapeRight,
    UIInterfaceOrientationMaskLandscapeLeft = 1 << UIInterfaceOrientationLandscapeLeft,
    UIInterfaceOrientationMaskAll = 30,
    UIInterfaceOrientationMaskAllButUpsideDown = 26,
};

// "UIDeviceOrientationDidChangeNotification"
extern const char* const UIDeviceOrientationDidChangeNotification;

class UIDevice
{
public:
    static UIDevice& currentDevice();

    // The setting (default "6.0").
    std::string systemVersion() const;
    UIUserInterfaceIdiom userInterfaceIdiom() const;

    // The way the device is held; unknown while no orientation notifications are generated.
    UIDeviceOrientation orientation() const;
    bool isGeneratingDeviceOrientationNotifications() const { return m_GeneratingCount > 0; }
    // Calls nest: notifications stop after as many ends as begins.
    void beginGeneratingDeviceOrientationNotifications();
    void endGeneratingDeviceOrientationNotifications();

    // Test control: the device is turned. Posts the orientation notification while notifications
    // are generated, and UIKit re-checks the interface rotation either way. Starts portrait.
    void setPhysicalOrientation(UIDeviceOrientation orientation);
    UIDeviceOrientation physicalOrientation() const { return m_Physical; }
    void reset();

private:
    UIDevice() = default;
    UIDeviceOrientation m_Physical = UIDeviceOrientationPortrait;
    int m_GeneratingCount = 0;
};
