#include "Platform/UIKit/UIImageView.h"

#include "Platform/UIKit/UIKitSettings.h"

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

UIImageView::UIImageView(const CGRect& frame) : UIView(frame)
{
    setUserInteractionEnabled(false);
}

UIActivityIndicatorView::UIActivityIndicatorView(UIActivityIndicatorViewStyle style)
    : UIView(style == UIActivityIndicatorViewStyleWhiteLarge ? CGRectMake(0, 0, 37, 37) : CGRectMake(0, 0, 20, 20)),
      m_Style(style)
{
}
