#include "PlatformDependent/iPhonePlayer/Ads/iPhoneAds.h"

#include <optional>

#include "Platform/UIKit/NSNotificationCenter.h"
#include "Platform/iAd/ADBannerView.h"
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "PlatformDependent/iPhonePlayer/WebViewController.h"
#include "Runtime/Screen/ScreenManager.h"

namespace
{
const char* const kViewWillRotate = "kVornaViewWillRotate";
const char* const kViewDidRotate = "kVornaViewDidRotate";
const float kStatusBarHeight = 20.0f;

AdPresentationHooks s_Hooks = { nullptr, nullptr };

iPhoneADError MakeError(const ADErrorInfo& error)
{
    return iPhoneADError{ error.code, error.localizedDescription.value_or(""), error.localizedFailureReason.value_or("") };
}

const char* ContentSizeIdentifierForType(int type)
{
    // The platform has the portrait and landscape constants, so they are the choice.
    if (type == 1)
        return ADBannerContentSizeIdentifierPortrait;
    if (type == 2)
        return ADBannerContentSizeIdentifierLandscape;
    return nullptr;
}

int TypeForContentSizeIdentifier(const std::string& identifier)
{
    if (identifier == ADBannerContentSizeIdentifierPortrait)
        return 1;
    if (identifier == ADBannerContentSizeIdentifierLandscape)
        return 2;
    return 0;
}

bool IsLandscape(int orientation)
{
    return orientation == 3 || orientation == 4;
}
} // namespace

class iPhoneADBannerViewDelegate : public ADBannerViewDelegate
{
public:
    void bannerViewDidLoadAd(ADBannerView& banner) override
    {
        error.reset();
        if (banner.superview() == nullptr && s_Hooks.getGLView != nullptr)
            if (UIView* glView = s_Hooks.getGLView())
                glView->addSubview(banner.shared_from_this());
    }
    void bannerViewDidFailToReceiveAdWithError(ADBannerView&, const ADErrorInfo& info) override { error = MakeError(info); }
    bool bannerViewActionShouldBegin(ADBannerView&, bool willLeaveApplication) override
    {
        if (!willLeaveApplication)
            PlayerSetPaused(true);
        return true;
    }
    void bannerViewActionDidFinish(ADBannerView&) override { PlayerSetPaused(false); }

    std::optional<iPhoneADError> error;
};

class ADBannerViewObserver
{
public:
    explicit ADBannerViewObserver(iPhoneADBannerView& record) : m_Record(record)
    {
        m_Visible = record.IsVisible();
        NSNotificationCenter& center = NSNotificationCenter::defaultCenter();
        m_WillRotate = center.addObserverForName(kViewWillRotate, [this](const NSNotification&) { OrientationWillChange(); });
        m_DidRotate = center.addObserverForName(kViewDidRotate, [this](const NSNotification&) { OrientationDidChange(); });
    }
    ~ADBannerViewObserver()
    {
        NSNotificationCenter::defaultCenter().removeObserver(m_WillRotate);
        NSNotificationCenter::defaultCenter().removeObserver(m_DidRotate);
    }

    void OrientationWillChange()
    {
        m_Visible = m_Record.IsVisible();
        m_Record.Hide();
    }
    void OrientationDidChange()
    {
        m_Record.LayOut();
        if (m_Visible)
            m_Record.Show();
    }

private:
    iPhoneADBannerView& m_Record;
    bool m_Visible;
    int m_WillRotate, m_DidRotate;
};

class iPhoneADInterstitialAdDelegate : public ADInterstitialAdDelegate
{
public:
    void interstitialAdDidLoad(ADInterstitialAd&) override { error.reset(); }
    void interstitialAdDidFailWithError(ADInterstitialAd&, const ADErrorInfo& info) override { error = MakeError(info); }
    void interstitialAdDidUnload(ADInterstitialAd&) override { PlayerSetPaused(false); }

    std::optional<iPhoneADError> error;
};

void SetAdPresentationHooks(const AdPresentationHooks& hooks)
{
    s_Hooks = hooks;
}

iPhoneADBannerView::iPhoneADBannerView() : m_AutoSize(false), m_AutoPosition(0)
{
    if (ADClassesAvailable())
    {
        m_Banner = std::make_shared<ADBannerView>(CGRectMake(0, 0, 0, 0));
        m_Banner->setHidden(true);
        m_Delegate.reset(new iPhoneADBannerViewDelegate());
        m_Banner->setDelegate(m_Delegate.get());
    }
    m_Observer.reset(new ADBannerViewObserver(*this));
}

iPhoneADBannerView::~iPhoneADBannerView()
{
    if (m_Banner)
        m_Banner->setDelegate(nullptr);
    m_Delegate.reset();
    m_Observer.reset();
    if (m_Banner)
        m_Banner->removeFromSuperview();
}

void iPhoneADBannerView::Show()
{
    if (m_Banner)
        m_Banner->setHidden(false);
}

void iPhoneADBannerView::Hide()
{
    if (m_Banner)
        m_Banner->setHidden(true);
}

bool iPhoneADBannerView::IsVisible() const
{
    return m_Banner && !m_Banner->isHidden();
}

bool iPhoneADBannerView::IsLoaded() const
{
    return m_Banner && m_Banner->isBannerLoaded();
}

bool iPhoneADBannerView::IsActionInProgress() const
{
    return m_Banner && m_Banner->isBannerViewActionInProgress();
}

void iPhoneADBannerView::CancelAction()
{
    if (m_Banner)
        m_Banner->cancelBannerViewAction();
}

const iPhoneADError* iPhoneADBannerView::GetError() const
{
    return m_Delegate && m_Delegate->error ? &*m_Delegate->error : nullptr;
}

void iPhoneADBannerView::SetAutoSize(bool autoSize)
{
    m_AutoSize = autoSize;
    NSNotificationCenter::defaultCenter().postNotificationName(kViewDidRotate, nullptr);
}

void iPhoneADBannerView::SetAutoPosition(int position)
{
    m_AutoPosition = position;
    NSNotificationCenter::defaultCenter().postNotificationName(kViewDidRotate, nullptr);
}

void iPhoneADBannerView::GetPosition(float* x, float* y) const
{
    const CGRect frame = m_Banner ? m_Banner->frame() : CGRectMake(0, 0, 0, 0);
    *x = (float)frame.origin.x;
    *y = (float)frame.origin.y;
}

void iPhoneADBannerView::SetPosition(float x, float y)
{
    if (!m_Banner)
        return;
    const CGRect frame = m_Banner->frame();
    m_Banner->setFrame(CGRectMake(x, y, frame.size.width, frame.size.height));
}

int iPhoneADBannerView::GetCurrentSizeIdentifier() const
{
    return m_Banner ? TypeForContentSizeIdentifier(m_Banner->currentContentSizeIdentifier()) : 0;
}

void iPhoneADBannerView::SetCurrentSizeIdentifier(int identifier)
{
    if (!m_Banner)
        return;
    const char* name = ContentSizeIdentifierForType(identifier);
    m_Banner->setCurrentContentSizeIdentifier(name != nullptr ? name : "");
}

std::vector<int> iPhoneADBannerView::GetRequiredSizeIdentifiers() const
{
    std::vector<int> types;
    if (m_Banner)
        for (const std::string& identifier : m_Banner->requiredContentSizeIdentifiers())
            if (int type = TypeForContentSizeIdentifier(identifier))
                types.push_back(type);
    return types;
}

void iPhoneADBannerView::SetRequiredSizeIdentifiers(const std::vector<int>& identifiers)
{
    if (!m_Banner)
        return;
    std::set<std::string> names;
    for (int identifier : identifiers)
        if (const char* name = ContentSizeIdentifierForType(identifier))
            names.insert(name);
    m_Banner->setRequiredContentSizeIdentifiers(names);
}

void iPhoneADBannerView::LayOut()
{
    if (!m_Banner)
        return;
    ScreenManager* screen = GetScreenManagerPtr();
    const int orientation = screen != nullptr ? screen->GetScreenOrientation() : 1;
    if (m_AutoSize)
        SetCurrentSizeIdentifier(IsLandscape(orientation) ? 2 : 1);
    if (m_AutoPosition == 0)
        return;
    float y = 0;
    if (m_AutoPosition == 2)
    {
        const int height = screen != nullptr ? screen->GetHeight() : 0;
        const float scale = GetScreenScale();
        const CGSize banner = ADBannerView::sizeFromBannerContentSizeIdentifier(m_Banner->currentContentSizeIdentifier());
        y = (float)(int)(height / (scale > 0 ? scale : 1.0f)) - (float)banner.height;
    }
    else
    {
        // The status bar's frame is in portrait coordinates: its width is the height in landscape.
        y = IsStatusBarShown() ? kStatusBarHeight : 0.0f;
    }
    SetPosition(0, y);
}

void GetBannerSizeFromSizeIdentifier(int identifier, float* width, float* height)
{
    *width = *height = 0;
    const char* name = ContentSizeIdentifierForType(identifier);
    if (!ADClassesAvailable() || name == nullptr)
        return;
    const CGSize size = ADBannerView::sizeFromBannerContentSizeIdentifier(name);
    *width = (float)size.width;
    *height = (float)size.height;
}

iPhoneADInterstitialAd::iPhoneADInterstitialAd() : m_Presented(false)
{
    if (ADClassesAvailable())
    {
        m_Ad.reset(new ADInterstitialAd());
        m_Delegate.reset(new iPhoneADInterstitialAdDelegate());
        m_Ad->setDelegate(m_Delegate.get());
    }
}

iPhoneADInterstitialAd::~iPhoneADInterstitialAd()
{
    if (m_Ad)
        m_Ad->setDelegate(nullptr);
}

bool iPhoneADInterstitialAd::IsLoaded() const
{
    return m_Ad && m_Ad->isLoaded();
}

bool iPhoneADInterstitialAd::IsActionInProgress() const
{
    return m_Ad && m_Ad->isActionInProgress();
}

void iPhoneADInterstitialAd::CancelAction()
{
    if (m_Ad)
        m_Ad->cancelAction();
}

const iPhoneADError* iPhoneADInterstitialAd::GetError() const
{
    return m_Delegate && m_Delegate->error ? &*m_Delegate->error : nullptr;
}

bool iPhoneADInterstitialAd::Present()
{
    if (!IsLoaded())
        return false;
    if (IsVisible())
        return true;
    PlayerSetPaused(true);
    m_Ad->presentFromViewController(s_Hooks.getRootViewController != nullptr ? s_Hooks.getRootViewController() : nullptr);
    m_Presented = true;
    return true;
}
