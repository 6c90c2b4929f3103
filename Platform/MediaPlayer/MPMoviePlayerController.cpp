#include "Platform/MediaPlayer/MPMoviePlayerController.h"

#include <map>

#include "Platform/UIKit/NSNotificationCenter.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIView.h"

const char* const MPMoviePlayerContentPreloadDidFinishNotification = "MPMoviePlayerContentPreloadDidFinishNotification";
const char* const MPMoviePlayerPlaybackDidFinishNotification = "MPMoviePlayerPlaybackDidFinishNotification";
const char* const MPMoviePlayerDidExitFullscreenNotification = "MPMoviePlayerDidExitFullscreenNotification";

namespace
{
struct MediaPlayerState
{
    std::map<std::string, double> scripted;
    bool modernAvailable = false;
    int created = 0;
    std::string lastURL;
};

MediaPlayerState& State()
{
    static MediaPlayerState state;
    return state;
}

const char* const kNotSupported = "Movie playback is not supported on this platform";
} // namespace

MPMoviePlayerController::MPMoviePlayerController(const std::string& contentURL) : m_URL(contentURL), m_Alive(std::make_shared<bool>(true))
{
    State().created++;
    State().lastURL = contentURL;
    if (State().modernAvailable)
        m_BackgroundView = std::make_shared<UIView>(CGRectMake(0, 0, 0, 0));
    std::weak_ptr<bool> alive = m_Alive;
    MPMoviePlayerController* self = this;
    const bool playable = State().scripted.count(contentURL) != 0;
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [alive, self, playable] {
            if (alive.expired())
                return;
            MPMoviePreloadInfo info;
            if (!playable)
                info.error = NSError{ std::string(kNotSupported), "", 0 };
            NSNotificationCenter::defaultCenter().postNotificationName(MPMoviePlayerContentPreloadDidFinishNotification, self, &info);
        },
        false);
}

MPMoviePlayerController::~MPMoviePlayerController()
{
    m_Alive.reset();
}

void MPMoviePlayerController::setBackgroundColor(float r, float g, float b, float a)
{
    m_Background[0] = r, m_Background[1] = g, m_Background[2] = b, m_Background[3] = a;
}

void MPMoviePlayerController::getBackgroundColor(float* r, float* g, float* b, float* a) const
{
    *r = m_Background[0], *g = m_Background[1], *b = m_Background[2], *a = m_Background[3];
}

bool MPMoviePlayerController::respondsToBackgroundView() const
{
    return m_BackgroundView != nullptr;
}

void MPMoviePlayerController::PostFinished()
{
    std::weak_ptr<bool> alive = m_Alive;
    MPMoviePlayerController* self = this;
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [alive, self] {
            if (alive.expired() || self->m_Finished)
                return;
            self->m_Finished = true;
            self->m_Playing = false;
            NSNotificationCenter::defaultCenter().postNotificationName(MPMoviePlayerPlaybackDidFinishNotification, self);
        },
        false);
}

void MPMoviePlayerController::play()
{
    if (m_Playing || m_Finished)
        return;
    m_Playing = true;
    std::map<std::string, double>::const_iterator movie = State().scripted.find(m_URL);
    if (movie == State().scripted.end())
    {
        PostFinished();
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    MPMoviePlayerController* self = this;
    NSRunLoop::mainRunLoop().performSelectorAfterDelay(
        [alive, self] {
            if (!alive.expired())
                self->PostFinished();
        },
        movie->second);
}

void MPMoviePlayerController::stop()
{
    if (m_Finished)
        return;
    PostFinished();
}

MPMoviePlayerViewController::MPMoviePlayerViewController(const std::string& contentURL) : m_Player(new MPMoviePlayerController(contentURL))
{
}

void MPTestControl::ScriptMovie(const std::string& contentURL, double seconds)
{
    State().scripted[contentURL] = seconds;
}

void MPTestControl::SetModernPlayerAvailable(bool available)
{
    State().modernAvailable = available;
}

bool MPTestControl::ModernPlayerAvailable()
{
    return State().modernAvailable;
}

int MPTestControl::CreatedPlayerCount()
{
    return State().created;
}

std::string MPTestControl::LastContentURL()
{
    return State().lastURL;
}

void MPTestControl::Reset()
{
    State() = MediaPlayerState();
}
