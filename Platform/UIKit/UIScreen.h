#pragma once

#include "Platform/UIKit/CoreGraphics.h"

// The main screen, from the settings: bounds in points (portrait) and pixels per point.
class UIScreen
{
public:
    static UIScreen& mainScreen();
    CGRect bounds() const;
    CGFloat scale() const;

private:
    UIScreen() = default;
};
