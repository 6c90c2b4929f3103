#pragma once

#include <memory>
#include <string>
#include <vector>

class UIView;
class UIViewController;
class ADBannerView;
class ADInterstitialAd;
class iPhoneADBannerViewDelegate;
class iPhoneADInterstitialAdDelegate;
class ADBannerViewObserver;

// The last error an ad's delegate received.
struct iPhoneADError
{
    int code;
    std::string description;
    std::string reason;
};

// The script side of one banner: the OS banner (none without the ad classes), its observer of the
// view rotations, and the layout choices.
class iPhoneADBannerView
{
public:
    iPhoneADBannerView();
    ~iPhoneADBannerView();
    iPhoneADBannerView(const iPhoneADBannerView&) = delete;
    iPhoneADBannerView& operator=(const iPhoneADBannerView&) = delete;

    void Show();
    void Hide();
    bool IsVisible() const;
    bool IsLoaded() const;
    bool IsActionInProgress() const;
    void CancelAction();
    // Null without an error.
    const iPhoneADError* GetError() const;
    bool GetAutoSize() const { return m_AutoSize; }
    void SetAutoSize(bool autoSize);
    // 0 none, 2 the bottom of the screen, any other value the top below the status bar.
    int GetAutoPosition() const { return m_AutoPosition; }
    void SetAutoPosition(int position);
    // In points; (0, 0) without a banner.
    void GetPosition(float* x, float* y) const;
    void SetPosition(float x, float y);
    // Script size identifiers: 1 portrait, 2 landscape, 0 for any other.
    int GetCurrentSizeIdentifier() const;
    void SetCurrentSizeIdentifier(int identifier);
    std::vector<int> GetRequiredSizeIdentifiers() const;
    void SetRequiredSizeIdentifiers(const std::vector<int>& identifiers);

    ADBannerView* GetBanner() const { return m_Banner.get(); }
    // The layout after a rotation (the observer's did-rotate).
    void LayOut();

private:
    std::shared_ptr<ADBannerView> m_Banner;
    std::unique_ptr<iPhoneADBannerViewDelegate> m_Delegate;
    std::unique_ptr<ADBannerViewObserver> m_Observer;
    bool m_AutoSize;
    int m_AutoPosition;
};

// The size of a script size identifier in points; (0, 0) without the ad classes.
void GetBannerSizeFromSizeIdentifier(int identifier, float* width, float* height);

class iPhoneADInterstitialAd
{
public:
    iPhoneADInterstitialAd();
    ~iPhoneADInterstitialAd();
    iPhoneADInterstitialAd(const iPhoneADInterstitialAd&) = delete;
    iPhoneADInterstitialAd& operator=(const iPhoneADInterstitialAd&) = delete;

    bool IsLoaded() const;
    bool IsVisible() const { return IsLoaded() && m_Presented; }
    bool IsActionInProgress() const;
    void CancelAction();
    const iPhoneADError* GetError() const;
    // False when nothing is loaded; else pauses the player and presents from the root view controller.
    bool Present();
    ADInterstitialAd* GetAd() const { return m_Ad.get(); }

private:
    std::unique_ptr<ADInterstitialAd> m_Ad;
    std::unique_ptr<iPhoneADInterstitialAdDelegate> m_Delegate;
    bool m_Presented;
};

// What the ads need of the shell: the GL view banners go on and the root view controller
// interstitials are presented from. Null members give null.
struct AdPresentationHooks
{
    UIView* (*getGLView)();
    UIViewController* (*getRootViewController)();
};
void SetAdPresentationHooks(const AdPresentationHooks& hooks);
