#include "Platform/UIKit/UIKitSettings.h"

#include "Platform/UIKit/UIScreen.h"

UIKitSettings& GetUIKitSettings()
{
    static UIKitSettings* settings = new UIKitSettings;
    return *settings;
}

const std::vector<std::string>* InfoDictionaryValue(const std::string& key)
{
    const std::map<std::string, std::vector<std::string>>& info = GetUIKitSettings().infoDictionary;
    auto it = info.find(key);
    return it == info.end() ? nullptr : &it->second;
}

UIScreen& UIScreen::mainScreen()
{
    static UIScreen screen;
    return screen;
}

CGRect UIScreen::bounds() const
{
    return GetUIKitSettings().mainScreenBounds;
}

CGFloat UIScreen::scale() const
{
    const CGFloat scale = GetUIKitSettings().mainScreenScale;
    return scale > 0 ? scale : 1;
}
