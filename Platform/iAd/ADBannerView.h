#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/UIKit/UIView.h"

class UIViewController;

// The content-size identifiers and the sizes they stand for (points).
extern const char* const ADBannerContentSizeIdentifierPortrait;
extern const char* const ADBannerContentSizeIdentifierLandscape;
extern const char* const ADBannerContentSizeIdentifier320x50;
extern const char* const ADBannerContentSizeIdentifier480x32;

// What a failed ad load reports.
struct ADErrorInfo
{
    int code = 0;
    std::optional<std::string> localizedDescription;
    std::optional<std::string> localizedFailureReason;
};

// Whether the platform has the ad classes; false unless a test (or a setting) says otherwise.
bool ADClassesAvailable();

class ADBannerView;
class ADBannerViewDelegate
{
public:
    virtual ~ADBannerViewDelegate() {}
    virtual void bannerViewDidLoadAd(ADBannerView&) {}
    virtual void bannerViewDidFailToReceiveAdWithError(ADBannerView&, const ADErrorInfo&) {}
    // False refuses the action.
    virtual bool bannerViewActionShouldBegin(ADBannerView&, bool willLeaveApplication) { return true; }
    virtual void bannerViewActionDidFinish(ADBannerView&) {}
};

// A banner view; ads arrive only when a test scripts them (the platform has no ad service).
class ADBannerView : public UIView
{
public:
    explicit ADBannerView(const CGRect& frame);
    ~ADBannerView() override;

    static CGSize sizeFromBannerContentSizeIdentifier(const std::string& identifier);

    void setDelegate(ADBannerViewDelegate* delegate) { m_Delegate = delegate; }
    ADBannerViewDelegate* delegate() const { return m_Delegate; }
    bool isBannerLoaded() const { return m_Loaded; }
    bool isBannerViewActionInProgress() const { return m_ActionInProgress; }
    // Ends an action in progress; the delegate hears that it finished.
    void cancelBannerViewAction();
    const std::string& currentContentSizeIdentifier() const { return m_CurrentIdentifier; }
    // The frame takes the identifier's size.
    void setCurrentContentSizeIdentifier(const std::string& identifier);
    const std::set<std::string>& requiredContentSizeIdentifiers() const { return m_Required; }
    void setRequiredContentSizeIdentifiers(const std::set<std::string>& identifiers) { m_Required = identifiers; }

private:
    friend struct ADTestControl;
    ADBannerViewDelegate* m_Delegate = nullptr;
    bool m_Loaded = false;
    bool m_ActionInProgress = false;
    std::string m_CurrentIdentifier;
    std::set<std::string> m_Required;
};

class ADInterstitialAd;
class ADInterstitialAdDelegate
{
public:
    virtual ~ADInterstitialAdDelegate() {}
    virtual void interstitialAdDidLoad(ADInterstitialAd&) {}
    virtual void interstitialAdDidFailWithError(ADInterstitialAd&, const ADErrorInfo&) {}
    virtual void interstitialAdDidUnload(ADInterstitialAd&) {}
    virtual bool interstitialAdActionShouldBegin(ADInterstitialAd&, bool willLeaveApplication) { return true; }
    virtual void interstitialAdActionDidFinish(ADInterstitialAd&) {}
};

class ADInterstitialAd
{
public:
    ADInterstitialAd();
    ~ADInterstitialAd();
    ADInterstitialAd(const ADInterstitialAd&) = delete;
    ADInterstitialAd& operator=(const ADInterstitialAd&) = delete;

    void setDelegate(ADInterstitialAdDelegate* delegate) { m_Delegate = delegate; }
    bool isLoaded() const { return m_Loaded; }
    bool isActionInProgress() const { return m_ActionInProgress; }
    void cancelAction();
    // False when nothing is loaded.
    bool presentFromViewController(UIViewController* controller);
    UIViewController* presentingViewController() const { return m_PresentedFrom; }

private:
    friend struct ADTestControl;
    ADInterstitialAdDelegate* m_Delegate = nullptr;
    bool m_Loaded = false;
    bool m_ActionInProgress = false;
    UIViewController* m_PresentedFrom = nullptr;
};
