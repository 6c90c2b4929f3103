#pragma once

#include "Platform/UIKit/UIView.h"

#include <memory>
#include <string>

// An image found in the bundle; it is never decoded or drawn.
class UIImage
{
public:
    // "<bundlePath>/<name>.png" (the name as it is when it has an extension); null when there is
    // no such file.
    static std::shared_ptr<UIImage> imageNamed(const std::string& name);
    const std::string& path() const { return m_Path; }

private:
    explicit UIImage(const std::string& path) : m_Path(path) {}
    std::string m_Path;
};

// User interaction is off, so touches go through to the views below.
class UIImageView : public UIView
{
public:
    explicit UIImageView(const CGRect& frame);
    UIImage* image() const { return m_Image.get(); }
    void setImage(const std::shared_ptr<UIImage>& image) { m_Image = image; }

private:
    std::shared_ptr<UIImage> m_Image;
};

enum UIActivityIndicatorViewStyle
{
    UIActivityIndicatorViewStyleWhiteLarge = 0,
    UIActivityIndicatorViewStyleWhite = 1,
    UIActivityIndicatorViewStyleGray = 2,
};

// 37 points square for the large style, else 20.
class UIActivityIndicatorView : public UIView
{
public:
    explicit UIActivityIndicatorView(UIActivityIndicatorViewStyle style);
    UIActivityIndicatorViewStyle activityIndicatorViewStyle() const { return m_Style; }
    void startAnimating() { m_Animating = true; }
    void stopAnimating() { m_Animating = false; }
    bool isAnimating() const { return m_Animating; }

private:
    UIActivityIndicatorViewStyle m_Style;
    bool m_Animating = false;
};
