#pragma once

#include "Platform/UIKit/UIView.h"

#include <memory>
#include <stdint.h>
#include <string>
#include <vector>

// An image found in the bundle or made from PNG data; it is never decoded or drawn.
class UIImage
{
public:
    // "<bundlePath>/<name>.png" (the name as it is when it has an extension); null when there is
    // no such file.
    static std::shared_ptr<UIImage> imageNamed(const std::string& name);
    // The size comes from the PNG header (scale 1); null when the data is not a PNG.
    static std::shared_ptr<UIImage> imageWithData(const std::vector<uint8_t>& png);
    const std::string& path() const { return m_Path; }
    // Points; (0, 0) for a bundle image.
    CGSize size() const { return m_Size; }
    const std::vector<uint8_t>& data() const { return m_Data; }

private:
    explicit UIImage(const std::string& path) : m_Path(path) {}
    UIImage(const std::vector<uint8_t>& png, CGSize size) : m_Size(size), m_Data(png) {}
    std::string m_Path;
    CGSize m_Size = CGSizeMake(0, 0);
    std::vector<uint8_t> m_Data;
};

// The image's PNG encoding; empty for a bundle image.
std::vector<uint8_t> UIImagePNGRepresentation(const UIImage& image);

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
