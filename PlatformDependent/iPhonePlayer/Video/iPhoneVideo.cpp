/*
 * Runs at most one full-screen movie at a time, with the player paused from its start to its end.
 * PlayFullScreenMovie builds a context that drives either a modern view-controller player or a
 * legacy one and learns of progress through notifications. Preload errors and the exit and finish
 * notifications lead to Finish, which undoes the set-up once, resumes the player and drops the
 * global reference to the context. Callbacks hold the context weakly, so one that comes late finds
 * nothing to act on.
 */
#include "PlatformDependent/iPhonePlayer/Video/iPhoneVideo.h"

#include <memory>

#include "Platform/MediaPlayer/MPMoviePlayerController.h"
#include "Platform/System/SystemTime.h"
#include "Platform/UIKit/NSNotificationCenter.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIView.h"
#include "Platform/UIKit/UIWindow.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
MoviePlayerHooks s_Hooks = { nullptr, nullptr, nullptr, nullptr, nullptr, nullptr };
bool s_Playing = false;
// Time of the last Finish by Now(); 0 means no movie has finished yet, so the next one need not
// wait.
double s_LastFinish = 0;
const double kMovieGap = 0.75;
const float kCancelDelay = 0.5f;

class MoviePlayerContext;
// The context of the movie in progress; it ends itself.
std::shared_ptr<MoviePlayerContext> s_Current;

double Now()
{
    return s_Hooks.realClock != nullptr ? s_Hooks.realClock() : GetTimeSinceStartup();
}

void SetPause(int state)
{
    if (s_Hooks.setPlayerPause != nullptr)
        s_Hooks.setPlayerPause(state);
}

// Control modes 0-3 to the legacy mode, the modern style and cancel on touch.
const int kLegacyControlMode[] = { 0, 1, 2, 2 };
// Mode 2 gives legacy mode 2, style 0 and cancel on touch; mode 3 gives the same two values
// without the cancel.
const int kControlStyle[] = { 2, 1, 0, 0 };
const bool kCancelOnTouch[] = { false, false, true, false };

// Must be owned by a shared_ptr, since starting and finishing call shared_from_this. s_Current is
// the lasting owner.
class MoviePlayerContext : public std::enable_shared_from_this<MoviePlayerContext>
{
public:
    MoviePlayerContext(const std::string& url, const ColorRGBAf& background, int controlMode, int scalingMode, bool cancelOnTouch, bool modern)
        : m_URL(url), m_Background(background), m_ControlMode(controlMode), m_ScalingMode(scalingMode), m_CancelOnTouch(cancelOnTouch),
          m_Modern(modern)
    {
    }
    virtual ~MoviePlayerContext()
    {
        // Covers a context dropped without Finish; after Finish the list is already empty.
        RemoveObservers();
    }

    void InitAndPlay()
    {
        // Set before any delayed start, so a second request during the wait is ignored.
        s_Playing = true;
        SetPause(2);
        const double elapsed = Now() - s_LastFinish;
        std::weak_ptr<MoviePlayerContext> weak = shared_from_this();
        // Only the legacy player keeps a gap between movies. If the last one finished 0.25 s ago,
        // this one starts after 0.75 - 0.25 + 0.1 = 0.6 s.
        if (!m_Modern && s_LastFinish > 0 && elapsed < kMovieGap)
            NSRunLoop::mainRunLoop().performSelectorAfterDelay(
                [weak] {
                    if (std::shared_ptr<MoviePlayerContext> context = weak.lock())
                        context->ActuallyStartTheMovie();
                },
                kMovieGap - elapsed + 0.1);
        else
            ActuallyStartTheMovie();
    }

    // A legacy movie with a player is only told to stop here, and Finish is left to its
    // playback-finished notification. A modern movie, or a legacy one still waiting for its
    // delayed start, finishes directly.
    void Stop()
    {
        if (m_Modern || m_Player == nullptr)
            Finish();
        else
            m_Player->stop();
    }

    void Finish()
    {
        // The exit and playback-finished notifications may both come for one movie; only the first
        // call acts.
        if (m_Finished)
            return;
        m_Finished = true;
        // Observers go before the player is paused and stopped, so notifications raised by that do
        // not come back into this context.
        RemoveObservers();
        if (m_CancelView)
        {
            m_CancelView->removeFromSuperview();
            m_CancelView.reset();
        }
        if (m_Player != nullptr)
        {
            m_Player->pause();
            m_Player->stop();
        }
        m_Controller.reset();
        m_OwnPlayer.reset();
        m_Player = nullptr;
        if (!m_Modern)
            if (UIWindow* window = UIApplication::sharedApplication().keyWindow())
                window->makeKeyAndVisible();
        // s_Playing is still true here, so a movie requested from inside the pause hook is
        // ignored.
        SetPause(0);
        s_LastFinish = Now();
        s_Playing = false;
        // s_Current may be the last owner, so this reference keeps the object alive until the
        // method returns.
        std::shared_ptr<MoviePlayerContext> keep = shared_from_this();
        if (s_Current == keep)
            s_Current.reset();
    }

    UIView* GetCancelView() const { return m_CancelView.get(); }

private:
    // The legacy branch only prepares the player, and playback begins in PreloadDidFinish. The
    // modern branch presents its controller and plays at once.
    void ActuallyStartTheMovie()
    {
        // The movie may have been finished while its delayed start was still waiting on the run
        // loop.
        if (m_Finished)
            return;
        NSNotificationCenter& center = NSNotificationCenter::defaultCenter();
        std::weak_ptr<MoviePlayerContext> weak = shared_from_this();
        if (!m_Modern)
        {
            m_OwnPlayer.reset(new MPMoviePlayerController(m_URL));
            m_Player = m_OwnPlayer.get();
            m_Player->setBackgroundColor(m_Background.r, m_Background.g, m_Background.b, m_Background.a);
            m_Player->setMovieControlMode(m_ControlMode);
            m_Player->setScalingMode(m_ScalingMode);
            // The notification center is shared, so each observer compares the sender with its own
            // player and ignores those of others.
            m_Observers.push_back(center.addObserverForName(MPMoviePlayerContentPreloadDidFinishNotification, [weak](const NSNotification& n) {
                if (std::shared_ptr<MoviePlayerContext> context = weak.lock())
                    if (n.object == context->m_Player)
                        context->PreloadDidFinish(static_cast<const MPMoviePreloadInfo*>(n.userInfo));
            }));
        }
        else
        {
            m_Controller = std::make_shared<MPMoviePlayerViewController>(m_URL);
            m_Player = m_Controller->moviePlayer();
            if (m_Player == nullptr || !m_Player->respondsToBackgroundView())
            {
                // Nothing can be shown: end now rather than leave the game paused.
                Finish();
                return;
            }
            m_Player->setBackgroundColor(m_Background.r, m_Background.g, m_Background.b, m_Background.a);
            m_Player->setControlStyle(1);
            m_Player->setControlStyle(m_ControlMode);
            m_Player->setScalingMode(m_ScalingMode);
            m_Observers.push_back(center.addObserverForName(MPMoviePlayerDidExitFullscreenNotification, [weak](const NSNotification& n) {
                if (std::shared_ptr<MoviePlayerContext> context = weak.lock())
                    if (n.object == context->m_Player)
                        context->Finish();
            }));
            m_Controller->presentFrom(s_Hooks.getRootViewController != nullptr ? s_Hooks.getRootViewController() : nullptr);
            m_Player->play();
            if (m_CancelOnTouch)
                AddCancelView(UIApplication::sharedApplication().keyWindow());
        }
        // Both kinds of player need this observer; for the legacy one it is the normal way to
        // Finish.
        m_Observers.push_back(center.addObserverForName(MPMoviePlayerPlaybackDidFinishNotification, [weak](const NSNotification& n) {
            if (std::shared_ptr<MoviePlayerContext> context = weak.lock())
                if (n.object == context->m_Player)
                {
                    // A movie that stopped short or was damaged says so once; the game goes on.
                    const MPMoviePlaybackFinishInfo* ended = static_cast<const MPMoviePlaybackFinishInfo*>(n.userInfo);
                    if (ended != nullptr && ended->error)
                        LogStringMode(ended->error->localizedDescription.value_or(""), kError);
                    context->Finish();
                }
        }));
    }

    // Missing info counts as success. An error ends the movie here, so the player does not stay
    // paused for a movie that cannot start.
    void PreloadDidFinish(const MPMoviePreloadInfo* info)
    {
        if (info != nullptr && info->error)
        {
            LogStringMode(info->error->localizedDescription.value_or(""), kError);
            Finish();
            return;
        }
        m_Player->play();
        if (m_CancelOnTouch)
            AddCancelView(s_Hooks.getGLView != nullptr ? s_Hooks.getGLView() : nullptr);
    }

    // Defined after CancelMovieView, which it creates and which in turn calls back into this
    // class.
    void AddCancelView(UIView* parent);

    void RemoveObservers()
    {
        for (int token : m_Observers)
            NSNotificationCenter::defaultCenter().removeObserver(token);
        // Clearing the tokens makes a second call harmless, as when the destructor follows Finish.
        m_Observers.clear();
    }

    std::string m_URL;
    ColorRGBAf m_Background;
    int m_ControlMode, m_ScalingMode;
    bool m_CancelOnTouch, m_Modern;
    bool m_Finished = false;
    std::unique_ptr<MPMoviePlayerController> m_OwnPlayer;
    std::shared_ptr<MPMoviePlayerViewController> m_Controller;
    // Borrowed from m_OwnPlayer (legacy) or m_Controller (modern); null before the start and after
    // Finish.
    MPMoviePlayerController* m_Player = nullptr;
    std::shared_ptr<UIView> m_CancelView;
    std::vector<int> m_Observers;
};

// A clear view over the movie: a touch that ends 0.5 s or more after it appeared stops the movie.
class CancelMovieView : public UIView
{
public:
    CancelMovieView(const CGRect& frame, std::weak_ptr<MoviePlayerContext> context)
        : UIView(frame), m_Context(context), m_StartTime((float)Now())
    {
    }
    void touchesEnded(const UITouchSet&, UIEvent*) override
    {
        // Keeps the touch that launched the movie from ending it at once: for a view made at 10.0,
        // a touch ending at 10.3 is ignored and one at 10.5 counts.
        if ((float)Now() - m_StartTime < kCancelDelay)
            return;
        std::shared_ptr<MoviePlayerContext> context = m_Context.lock();
        // Leaving the superview and finishing the movie both drop references to this view; this
        // one keeps it alive until the method ends.
        std::shared_ptr<UIView> keep = shared_from_this();
        removeFromSuperview();
        if (context)
            context->Stop();
    }

private:
    std::weak_ptr<MoviePlayerContext> m_Context;
    float m_StartTime;
};

void MoviePlayerContext::AddCancelView(UIView* parent)
{
    if (parent == nullptr)
        return;
    // The context owns the view while the view holds the context weakly, so the two do not keep
    // each other alive.
    m_CancelView = std::make_shared<CancelMovieView>(parent->frame(), shared_from_this());
    parent->addSubview(m_CancelView);
}

std::string MovieURLForPath(const std::string& path)
{
    if (path.find("://") != std::string::npos)
        return path;
    const std::string bundle = s_Hooks.getBundlePath != nullptr ? s_Hooks.getBundlePath() : std::string();
    if (!path.empty() && path[0] == '/')
        return "file://" + path;
    return "file://" + bundle + "/" + path;
}
} // namespace

bool PlayFullScreenMovie(const std::string& path, const ColorRGBA32& background, int controlMode, int scalingMode)
{
    if (s_Playing || path.empty())
        return true;
    const bool url = path.find("://") != std::string::npos;
    const std::string moviePath = url || path[0] == '/' ? path : "Data/Raw/" + path;
    // Asked once per movie and stored in the context, so one movie uses the same kind of player
    // throughout.
    const bool modern = MPTestControl::ModernPlayerAvailable();
    if (s_Hooks.closeKeyboard != nullptr)
        s_Hooks.closeKeyboard();
    // An unknown mode falls back to 0, which keeps the index inside the four-entry tables.
    const int mode = controlMode >= 0 && controlMode <= 3 ? controlMode : 0;
    s_Current = std::make_shared<MoviePlayerContext>(MovieURLForPath(moviePath), ColorRGBAf(background),
                                                     modern ? kControlStyle[mode] : kLegacyControlMode[mode], scalingMode, kCancelOnTouch[mode], modern);
    // InitAndPlay can reach Finish, which resets s_Current, so this copy keeps the context alive
    // during the call.
    std::shared_ptr<MoviePlayerContext> context = s_Current;
    context->InitAndPlay();
    return true;
}

bool IsFullScreenMoviePlaying()
{
    return s_Playing;
}

void SetMoviePlayerHooks(const MoviePlayerHooks& hooks)
{
    s_Hooks = hooks;
}

void ResetMoviePlayerForTests()
{
    // This drops the context without Finish, so the pause hook is not called; a start still
    // waiting finds its weak reference empty.
    s_Current.reset();
    s_Playing = false;
    s_LastFinish = 0;
}
