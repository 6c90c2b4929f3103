/*
 * Models banner and interstitial ads whose loads, failures, unloads and user actions happen only
 * when ADTestControl posts them. Each constructor enters its object in a list of live objects and
 * each destructor takes it out, both under one mutex. A Post call queues a step on the main run
 * loop; when the step runs, it first looks the object up in its list, then changes its flags and
 * tells the delegate if one is set. Callers may therefore post to an object that is destroyed
 * before the step runs: the step is dropped.
 */
#include "Platform/iAd/ADBannerView.h"
#include "Platform/iAd/iAdTestControl.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>

#include "Platform/UIKit/NSRunLoop.h"

const char* const ADBannerContentSizeIdentifierPortrait = "ADBannerContentSizeIdentifierPortrait";
const char* const ADBannerContentSizeIdentifierLandscape = "ADBannerContentSizeIdentifierLandscape";
const char* const ADBannerContentSizeIdentifier320x50 = "ADBannerContentSizeIdentifier320x50";
const char* const ADBannerContentSizeIdentifier480x32 = "ADBannerContentSizeIdentifier480x32";

namespace
{
// Atomic, because it is read and written without LiveMutex.
std::atomic<bool> s_Available{ false };

// Guards both lists. It is not recursive, so no code holding it may create or destroy a banner or
// an interstitial.
std::mutex& LiveMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Built on first use, so a banner constructed during static initialisation already finds its list.
// The pointers are not owned.
std::vector<ADBannerView*>& Banners()
{
    static std::vector<ADBannerView*> banners;
    return banners;
}

std::vector<ADInterstitialAd*>& Interstitials()
{
    static std::vector<ADInterstitialAd*> ads;
    return ads;
}

// Compares addresses only and never dereferences the object, which may already be gone. The lock
// ends on return, so the action that follows can itself create or destroy ads without deadlock.
template<class T>
bool IsLive(std::vector<T*>& list, T* object)
{
    std::lock_guard<std::mutex> lock(LiveMutex());
    return std::find(list.begin(), list.end(), object) != list.end();
}

// Takes the list's accessor instead of a copy of the list, so the lookup sees the objects alive
// when the step runs, not when it was posted. Callers name T explicitly because it cannot be
// deduced from a lambda passed as a std::function.
template<class T>
void PostTo(std::vector<T*>& (*list)(), T* object, std::function<void(T&)> action)
{
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [list, object, action] {
            if (IsLive(list(), object))
                action(*object);
        },
        false);
}
} // namespace

bool ADClassesAvailable()
{
    return s_Available;
}

ADBannerView::ADBannerView(const CGRect& frame) : UIView(frame)
{
    // Only the identifier is set here; the frame stays as the caller gave it.
    m_CurrentIdentifier = ADBannerContentSizeIdentifierPortrait;
    m_Required = { ADBannerContentSizeIdentifierPortrait };
    std::lock_guard<std::mutex> lock(LiveMutex());
    Banners().push_back(this);
}

ADBannerView::~ADBannerView()
{
    std::lock_guard<std::mutex> lock(LiveMutex());
    Banners().erase(std::remove(Banners().begin(), Banners().end(), this), Banners().end());
}

// Matches by text. Portrait and 320x50 are the same size, as are landscape and 480x32; an unknown
// identifier gives 0 x 0.
CGSize ADBannerView::sizeFromBannerContentSizeIdentifier(const std::string& identifier)
{
    if (identifier == ADBannerContentSizeIdentifierPortrait || identifier == ADBannerContentSizeIdentifier320x50)
        return CGSizeMake(320, 50);
    if (identifier == ADBannerContentSizeIdentifierLandscape || identifier == ADBannerContentSizeIdentifier480x32)
        return CGSizeMake(480, 32);
    return CGSizeMake(0, 0);
}

// Keeps the origin and replaces the size: a 320 x 50 frame at (0, 430) becomes 480 x 32 at (0,
// 430) for landscape. An unknown identifier is stored too and shrinks the frame to nothing.
void ADBannerView::setCurrentContentSizeIdentifier(const std::string& identifier)
{
    m_CurrentIdentifier = identifier;
    const CGRect old = frame();
    const CGSize size = sizeFromBannerContentSizeIdentifier(identifier);
    setFrame(CGRectMake(old.origin.x, old.origin.y, size.width, size.height));
}

void ADBannerView::cancelBannerViewAction()
{
    if (!m_ActionInProgress)
        return;
    // Cleared before the delegate is called, so a cancel from inside the callback returns at once
    // and the finish is reported once.
    m_ActionInProgress = false;
    if (m_Delegate != nullptr)
        m_Delegate->bannerViewActionDidFinish(*this);
}

ADInterstitialAd::ADInterstitialAd()
{
    std::lock_guard<std::mutex> lock(LiveMutex());
    Interstitials().push_back(this);
}

ADInterstitialAd::~ADInterstitialAd()
{
    std::lock_guard<std::mutex> lock(LiveMutex());
    Interstitials().erase(std::remove(Interstitials().begin(), Interstitials().end(), this), Interstitials().end());
}

void ADInterstitialAd::cancelAction()
{
    if (!m_ActionInProgress)
        return;
    m_ActionInProgress = false;
    if (m_Delegate != nullptr)
        m_Delegate->interstitialAdActionDidFinish(*this);
}

// Records the controller and nothing more. A refused call leaves the earlier controller in place.
bool ADInterstitialAd::presentFromViewController(UIViewController* controller)
{
    if (!m_Loaded)
        return false;
    m_PresentedFrom = controller;
    return true;
}

void ADTestControl::SetClassesAvailable(bool available)
{
    s_Available = available;
}

// Returns a copy in order of creation, so the caller can walk it without the lock while banners
// come and go.
std::vector<ADBannerView*> ADTestControl::LiveBanners()
{
    std::lock_guard<std::mutex> lock(LiveMutex());
    return Banners();
}

std::vector<ADInterstitialAd*> ADTestControl::LiveInterstitials()
{
    std::lock_guard<std::mutex> lock(LiveMutex());
    return Interstitials();
}

void ADTestControl::PostBannerLoad(ADBannerView* banner)
{
    // The flag is set first, so the delegate already sees isBannerLoaded() as true. The lambda can
    // reach private members because it is written inside ADTestControl, the banner's friend.
    PostTo<ADBannerView>(Banners, banner, [](ADBannerView& b) {
        b.m_Loaded = true;
        if (b.m_Delegate != nullptr)
            b.m_Delegate->bannerViewDidLoadAd(b);
    });
}

void ADTestControl::PostBannerFailure(ADBannerView* banner, const ADErrorInfo& error)
{
    // The error is captured by copy, since the caller's object may be gone when the step runs.
    PostTo<ADBannerView>(Banners, banner, [error](ADBannerView& b) {
        b.m_Loaded = false;
        if (b.m_Delegate != nullptr)
            b.m_Delegate->bannerViewDidFailToReceiveAdWithError(b, error);
    });
}

void ADTestControl::PostBannerAction(ADBannerView* banner, bool willLeaveApplication)
{
    PostTo<ADBannerView>(Banners, banner, [willLeaveApplication](ADBannerView& b) {
        // Tested when the step runs, so a load that ran in the meantime counts. A second action
        // during a running one is ignored without asking the delegate.
        if (!b.m_Loaded || b.m_ActionInProgress)
            return;
        // Without a delegate the action begins unasked. While the delegate is deciding, the flag
        // is still false, so a cancel from there does nothing.
        if (b.m_Delegate == nullptr || b.m_Delegate->bannerViewActionShouldBegin(b, willLeaveApplication))
            b.m_ActionInProgress = true;
    });
}

void ADTestControl::PostBannerActionFinish(ADBannerView* banner)
{
    // Shares the cancel path, so finishing a banner with no action in progress is silent.
    PostTo<ADBannerView>(Banners, banner, [](ADBannerView& b) { b.cancelBannerViewAction(); });
}

void ADTestControl::PostInterstitialLoad(ADInterstitialAd* ad)
{
    PostTo<ADInterstitialAd>(Interstitials, ad, [](ADInterstitialAd& a) {
        a.m_Loaded = true;
        if (a.m_Delegate != nullptr)
            a.m_Delegate->interstitialAdDidLoad(a);
    });
}

void ADTestControl::PostInterstitialFailure(ADInterstitialAd* ad, const ADErrorInfo& error)
{
    PostTo<ADInterstitialAd>(Interstitials, ad, [error](ADInterstitialAd& a) {
        a.m_Loaded = false;
        if (a.m_Delegate != nullptr)
            a.m_Delegate->interstitialAdDidFailWithError(a, error);
    });
}

void ADTestControl::PostInterstitialUnload(ADInterstitialAd* ad)
{
    PostTo<ADInterstitialAd>(Interstitials, ad, [](ADInterstitialAd& a) {
        a.m_Loaded = false;
        // Forgotten before the delegate hears of the unload, so presentingViewController() is
        // already null in the callback.
        a.m_PresentedFrom = nullptr;
        if (a.m_Delegate != nullptr)
            a.m_Delegate->interstitialAdDidUnload(a);
    });
}

void ADTestControl::PostInterstitialAction(ADInterstitialAd* ad, bool willLeaveApplication)
{
    PostTo<ADInterstitialAd>(Interstitials, ad, [willLeaveApplication](ADInterstitialAd& a) {
        if (!a.m_Loaded || a.m_ActionInProgress)
            return;
        if (a.m_Delegate == nullptr || a.m_Delegate->interstitialAdActionShouldBegin(a, willLeaveApplication))
            a.m_ActionInProgress = true;
    });
}

void ADTestControl::PostInterstitialActionFinish(ADInterstitialAd* ad)
{
    PostTo<ADInterstitialAd>(Interstitials, ad, [](ADInterstitialAd& a) { a.cancelAction(); });
}

// Resets availability alone; live objects and steps already queued are untouched.
void ADTestControl::Reset()
{
    s_Available = false;
}
