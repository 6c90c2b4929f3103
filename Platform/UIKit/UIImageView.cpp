#include "Platform/UIKit/UIImageView.h"

#include "Platform/UIKit/UIKitSettings.h"

#include <algorithm>
#include <sys/stat.h>

std::shared_ptr<UIImage> UIImage::imageNamed(const std::string& name)
{
    if (name.empty())
        return nullptr;
    const size_t slash = name.rfind('/');
    const size_t dot = name.rfind('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    std::string path = GetUIKitSettings().bundlePath + "/" + name + (hasExtension ? "" : ".png");
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return nullptr;
    return std::shared_ptr<UIImage>(new UIImage(path));
}

std::shared_ptr<UIImage> UIImage::imageWithData(const std::vector<uint8_t>& png)
{
    static const uint8_t kSignature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    if (png.size() < 24 || !std::equal(kSignature, kSignature + 8, png.begin()) || std::string(png.begin() + 12, png.begin() + 16) != "IHDR")
        return nullptr;
    auto word = [&](size_t at) { return (uint32_t(png[at]) << 24) | (uint32_t(png[at + 1]) << 16) | (uint32_t(png[at + 2]) << 8) | png[at + 3]; };
    return std::shared_ptr<UIImage>(new UIImage(png, CGSizeMake(word(16), word(20))));
}

std::vector<uint8_t> UIImagePNGRepresentation(const UIImage& image)
{
    return image.data();
}

UIImageView::UIImageView(const CGRect& frame) : UIView(frame)
{
    setUserInteractionEnabled(false);
}

UIActivityIndicatorView::UIActivityIndicatorView(UIActivityIndicatorViewStyle style)
    : UIView(style == UIActivityIndicatorViewStyleWhiteLarge ? CGRectMake(0, 0, 37, 37) : CGRectMake(0, 0, 20, 20)),
      m_Style(style)
{
}
