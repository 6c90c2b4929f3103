#include "Platform/UIKit/UIDevice.h"

#include "Platform/UIKit/NSNotificationCenter.h"
#include "Platform/UIKit/UIViewController.h"

const char* const UIDeviceOrientationDidChangeNotification = "UIDeviceOrientationDidChangeNotification";

UIDevice& UIDevice::currentDevice()
{
    static UIDevice* device = new UIDevice;
    return *device;
}

std::string UIDevice::systemVersion() const
{
    return GetUIKitSettings().systemVersion;
}

UIUserInterfaceIdiom UIDevice::userInterfaceIdiom() const
{
    return GetUIKitSettings().userInterfaceIdiom;
}

UIDeviceOrientation UIDevice::orientation() const
{
    return isGeneratingDeviceOrientationNotifications() ? m_Physical : UIDeviceOrientationUnknown;
}

void UIDevice::beginGeneratingDeviceOrientationNotifications()
{
    ++m_GeneratingCount;
}

void UIDevice::endGeneratingDeviceOrientationNotifications()
{
    if (m_GeneratingCount > 0)
        --m_GeneratingCount;
}

void UIDevice::setPhysicalOrientation(UIDeviceOrientation orientation)
{
    if (orientation < UIDeviceOrientationUnknown || orientation > UIDeviceOrientationFaceDown ||
        orientation == m_Physical)
        return;
    m_Physical = orientation;
    if (isGeneratingDeviceOrientationNotifications())
        NSNotificationCenter::defaultCenter().postNotificationName(UIDeviceOrientationDidChangeNotification, this);
    else
        UIViewController::attemptRotationToDeviceOrientation();
}

void UIDevice::reset()
{
    m_Physical = UIDeviceOrientationPortrait;
    m_GeneratingCount = 0;
}
