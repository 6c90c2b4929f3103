#pragma once

#include <vector>

#include "Platform/iAd/ADBannerView.h"

// The ad service's side for tests. Each Post call may come from any thread; the delegate hears it
// from the main run loop.
struct ADTestControl
{
    static void SetClassesAvailable(bool available);
    static std::vector<ADBannerView*> LiveBanners();
    static std::vector<ADInterstitialAd*> LiveInterstitials();

    static void PostBannerLoad(ADBannerView* banner);
    static void PostBannerFailure(ADBannerView* banner, const ADErrorInfo& error);
    // The person taps the banner; the action starts when the delegate allows it.
    static void PostBannerAction(ADBannerView* banner, bool willLeaveApplication);
    static void PostBannerActionFinish(ADBannerView* banner);

    static void PostInterstitialLoad(ADInterstitialAd* ad);
    static void PostInterstitialFailure(ADInterstitialAd* ad, const ADErrorInfo& error);
    static void PostInterstitialUnload(ADInterstitialAd* ad);
    static void PostInterstitialAction(ADInterstitialAd* ad, bool willLeaveApplication);
    static void PostInterstitialActionFinish(ADInterstitialAd* ad);

    // Drops the availability setting (the live objects stay).
    static void Reset();
};
