#pragma once

#include "Platform/UIKit/CoreGraphics.h"

#include <map>
#include <string>
#include <vector>

enum UIUserInterfaceIdiom
{
    UIUserInterfaceIdiomPhone = 0,
    UIUserInterfaceIdiomPad = 1,
};

// What a device would answer, as settings. Set them before UIApplicationMain; the screen, device
// and bundle read them when asked.
struct UIKitSettings
{
    // The main screen in points, portrait.
    CGRect mainScreenBounds = CGRectMake(0, 0, 320, 480);
    // Pixels per point.
    CGFloat mainScreenScale = 1;
    std::string systemVersion = "6.0";
    UIUserInterfaceIdiom userInterfaceIdiom = UIUserInterfaceIdiomPhone;
    // The bundle's info dictionary: a string entry is a one-element list. By default only
    // "UISupportedInterfaceOrientations" is there, with the four orientations.
    std::map<std::string, std::vector<std::string>> infoDictionary = {
        {"UISupportedInterfaceOrientations",
         {"UIInterfaceOrientationPortrait", "UIInterfaceOrientationPortraitUpsideDown",
          "UIInterfaceOrientationLandscapeLeft", "UIInterfaceOrientationLandscapeRight"}}};
    // Where UIImage::imageNamed looks for "<name>.png".
    std::string bundlePath = ".";
    // Open a desktop window for the key window (when a display can be had) and present GL into it.
    bool showWindow = false;
    std::string windowTitle = "vorna-player";
};

UIKitSettings& GetUIKitSettings();

// The info dictionary's entry, or null.
const std::vector<std::string>* InfoDictionaryValue(const std::string& key);
