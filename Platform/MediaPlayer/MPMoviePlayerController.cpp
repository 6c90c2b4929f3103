/*
 * Plays movies on top of MovieDecoder: a thread per player opens the decoder and hands the result
 * to the main run loop, which posts the preload notification and starts a movie already asked to
 * play. From then on advance moves the decoder to the movie's time, composeFrame draws its picture
 * and the control strip, and the mixer's callback reads sound through one shared feed pointer
 * under a lock. A stop, a failed open of a playing movie and the movie's end all go through
 * PostFinished. Work queued on the run loop holds a weak token, so that it does nothing once its
 * player is gone.
 */
#include "Platform/MediaPlayer/MPMoviePlayerController.h"

#include <string.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "Platform/AudioKit/System.h"
#include "Platform/MediaPlayer/MovieDecoder.h"
#include "Platform/UIKit/NSNotificationCenter.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIView.h"
#include "Platform/UIKit/UIWindow.h"

const char* const MPMoviePlayerContentPreloadDidFinishNotification = "MPMoviePlayerContentPreloadDidFinishNotification";
const char* const MPMoviePlayerPlaybackDidFinishNotification = "MPMoviePlayerPlaybackDidFinishNotification";
const char* const MPMoviePlayerDidExitFullscreenNotification = "MPMoviePlayerDidExitFullscreenNotification";

namespace
{
struct MediaPlayerState
{
    // Read when a player is constructed, so a change reaches only players made afterwards.
    bool modernAvailable = false;
    int created = 0;
    std::string lastURL;
};

MediaPlayerState& State()
{
    static MediaPlayerState state;
    return state;
}

AudioKit::System* (*s_AudioSystemSource)() = nullptr;
double s_NetworkTimeout = 10;
std::string s_CertificateFile;
// Set only once the movie is open and asked to play; pause, the finish and the destructor clear
// it, so it never points at a destroyed player.
MPMoviePlayerController* s_Current = nullptr;

// The decoder whose sound the mixer reads; cleared before the decoder goes.
std::mutex s_FeedLock;
MovieDecoder* s_Feed = nullptr;

const int kStripHeight = 32;
const int kProgressHeight = 4;

// The mixer gives the length in bytes and a stereo frame takes two floats: 4096 bytes ask for 512
// frames. The lock is held through the whole read, so once StopSound has cleared the feed no read
// of that decoder is still running.
AudioKit::Result ReadMovieSound(AudioKit::Sound, void* data, unsigned int length)
{
    std::lock_guard<std::mutex> lock(s_FeedLock);
    if (s_Feed != nullptr)
        s_Feed->ReadAudio(static_cast<float*>(data), length / (2 * sizeof(float)));
    return AudioKit::kOK;
}

// Over the window while a movie with controls plays: a click shows or hides the control strip.
class MovieControlsView : public UIView
{
public:
    MovieControlsView(const CGRect& frame, MPMoviePlayerController* player, std::weak_ptr<bool> alive)
        : UIView(frame), m_Player(player), m_Alive(alive)
    {
    }
    void touchesEnded(const UITouchSet&, UIEvent*) override
    {
        if (!m_Alive.expired())
            m_Player->toggleControls();
    }

private:
    // Used only while the token lives, since the view is shared with the window and could be kept
    // longer than the player.
    MPMoviePlayerController* m_Player;
    std::weak_ptr<bool> m_Alive;
};
} // namespace

struct MPMoviePlayerController::Sound
{
    AudioKit::Sound sound;
    AudioKit::Channel channel;
};

MPMoviePlayerController::MPMoviePlayerController(const std::string& contentURL)
    : m_URL(contentURL), m_Alive(std::make_shared<bool>(true)), m_Decoder(new MovieDecoder())
{
    State().created++;
    State().lastURL = contentURL;
    if (State().modernAvailable)
        m_BackgroundView = std::make_shared<UIView>(CGRectMake(0, 0, 0, 0));
    std::weak_ptr<bool> alive = m_Alive;
    MPMoviePlayerController* self = this;
    MovieDecoder* decoder = m_Decoder.get();
    // Copied here so that the opening thread never reads the globals, which may be set again
    // meanwhile.
    const double timeout = s_NetworkTimeout;
    const std::string certificates = s_CertificateFile;
    // The thread itself touches only the decoder; the player is used again in the queued work,
    // after the token has been checked.
    m_Opening = std::thread([alive, self, decoder, contentURL, timeout, certificates] {
        std::string reason;
        const bool opened = decoder->Open(contentURL, timeout, &reason, certificates);
        NSRunLoop::mainRunLoop().performSelectorOnMainThread(
            [alive, self, opened, contentURL, reason] {
                if (alive.expired())
                    return;
                // Set before the notification, so an observer that calls play() starts the movie
                // at once; the StartSound below then finds the stream made and returns.
                self->m_Opened = opened;
                MPMoviePreloadInfo info;
                if (!opened)
                    info.error = NSError{ "The movie " + contentURL + " could not be played: " + reason, "", 0 };
                NSNotificationCenter::defaultCenter().postNotificationName(MPMoviePlayerContentPreloadDidFinishNotification, self, &info);
                // An observer may have destroyed the player during the notification.
                if (alive.expired())
                    return;
                // A player asked to play before its movie was open starts now, or ends.
                if (self->m_Playing && !self->m_Finished)
                {
                    if (opened)
                    {
                        s_Current = self;
                        self->StartSound();
                    }
                    else
                        self->PostFinished();
                }
            },
            false);
    });
}

MPMoviePlayerController::~MPMoviePlayerController()
{
    // The order matters: the token goes first so that queued work finds it expired, the abort
    // makes a blocked open give up, and the join must end before the decoder is destroyed, as the
    // thread still uses it.
    m_Alive.reset();
    m_Decoder->Abort();
    if (m_Opening.joinable())
        m_Opening.join();
    StopSound();
    if (m_ControlsView)
        m_ControlsView->removeFromSuperview();
    if (s_Current == this)
        s_Current = nullptr;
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

bool MPMoviePlayerController::HasControls() const
{
    // The kind of player decides which setting counts: style 0 means no controls with a background
    // view, mode 2 means none without one.
    return m_BackgroundView ? m_ControlStyle != 0 : m_ControlMode != 2;
}

void MPMoviePlayerController::PostFinished(const std::string& reason)
{
    // Playing, sound and controls end at once; only the notification waits for the run loop.
    m_Playing = false;
    if (s_Current == this)
        s_Current = nullptr;
    StopSound();
    if (m_ControlsView)
    {
        m_ControlsView->removeFromSuperview();
        m_ControlsView.reset();
    }
    std::weak_ptr<bool> alive = m_Alive;
    MPMoviePlayerController* self = this;
    MPMoviePlaybackFinishInfo info;
    if (!reason.empty())
        info.error = NSError{ "The movie " + m_URL + " " + reason, "", 0 };
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [alive, self, info] {
            // Two stops before the run loop turns queue this twice; the second finds the flag set,
            // so the notification is posted once.
            if (alive.expired() || self->m_Finished)
                return;
            self->m_Finished = true;
            NSNotificationCenter::defaultCenter().postNotificationName(MPMoviePlayerPlaybackDidFinishNotification, self, &info);
        },
        false);
}

void MPMoviePlayerController::StartSound()
{
    AudioKit::System* system = s_AudioSystemSource ? s_AudioSystemSource() : nullptr;
    const int rate = m_Decoder->AudioRate();
    // No mixer, a movie without usable sound, or a stream made earlier: there is nothing to start.
    if (system == nullptr || rate <= 0 || m_Sound)
        return;
    {
        // Set before the stream exists, so that the callback finds its decoder from the first
        // call.
        std::lock_guard<std::mutex> lock(s_FeedLock);
        s_Feed = m_Decoder.get();
    }
    AudioKit::CreateSoundExInfo info;
    memset(&info, 0, sizeof(info));
    info.cbsize = sizeof(info);
    info.numchannels = 2;
    info.defaultfrequency = rate;
    info.format = AudioKit::kFormatPCMFloat;
    // The longest stream the kit takes: it ends with the movie, not with its length.
    info.length = 1u << 30;
    info.pcmreadcallback = &ReadMovieSound;
    std::unique_ptr<Sound> sound(new Sound());
    const unsigned mode = AudioKit::kModeOpenUser | AudioKit::kModeCreateStream | AudioKit::kMode2D | AudioKit::kModeSoftware | AudioKit::kModeLoopOff;
    if (system->createStream(nullptr, mode, &info, &sound->sound) != AudioKit::kOK)
        return;
    if (system->playSound(AudioKit::kChannelFree, sound->sound, false, &sound->channel) != AudioKit::kOK)
    {
        // m_Sound is not set yet, so StopSound could not release this one later.
        sound->sound.release();
        return;
    }
    m_Sound = std::move(sound);
}

void MPMoviePlayerController::StopSound()
{
    {
        // Done even without a stream, because StartSound sets the feed before the steps that can
        // fail. Another player's feed is left alone.
        std::lock_guard<std::mutex> lock(s_FeedLock);
        if (s_Feed == m_Decoder.get())
            s_Feed = nullptr;
    }
    if (!m_Sound)
        return;
    m_Sound->channel.stop();
    m_Sound->sound.release();
    m_Sound.reset();
}

void MPMoviePlayerController::play()
{
    if (m_Playing || m_Finished)
        return;
    m_Playing = true;
    if (HasControls() && !m_ControlsView)
        if (UIWindow* window = UIApplication::sharedApplication().keyWindow())
        {
            m_ControlsView = std::make_shared<MovieControlsView>(window->bounds(), this, m_Alive);
            window->addSubview(m_ControlsView);
        }
    // Before the open is done only the wish to play is kept; the work queued by the constructor
    // acts on it.
    if (!m_Opened)
        return;
    s_Current = this;
    StartSound();
}

void MPMoviePlayerController::pause()
{
    // m_Time stays, so the movie later goes on from where it was.
    m_Playing = false;
    if (s_Current == this)
        s_Current = nullptr;
    if (m_Sound)
        m_Sound->channel.setPaused(true);
}

void MPMoviePlayerController::stop()
{
    if (m_Finished)
        return;
    PostFinished();
}

MPMoviePlayerController* MPMoviePlayerController::current()
{
    return s_Current;
}

double MPMoviePlayerController::frameDuration() const
{
    return 1.0 / m_Decoder->FrameRate();
}

bool MPMoviePlayerController::advance(double seconds)
{
    // Also false for a player that is paused or not yet open, and then no notification follows.
    if (s_Current != this)
        return false;
    m_Time += std::max(seconds, 0.0);
    if (m_Decoder->AdvanceTo(m_Time))
        return true;
    // The reason is empty when the movie played whole, and the notification then carries no error.
    PostFinished(m_Decoder->StopReason());
    return false;
}

void MPMoviePlayerController::composeFrame(int width, int height, uint8_t* rgba)
{
    uint8_t background[4];
    // Clamped first, since a value outside 0 to 1 would not fit the byte; 0.5 becomes 128.
    for (int i = 0; i < 4; ++i)
        background[i] = uint8_t(std::lround(std::clamp(m_Background[i], 0.0f, 1.0f) * 255.0f));
    m_Decoder->Compose(width, height, m_ScalingMode, background, rgba);
    if (!m_ControlsShown)
        return;
    // The strip: the bottom rows darkened, with the part played as a light line along its top.
    const int top = std::max(height - kStripHeight, 0);
    const double duration = m_Decoder->Duration();
    // 30 s into a 120 s movie on a 960 wide screen gives 240 light columns; an unknown duration
    // gives none.
    const int played = duration > 0 ? int(std::min(m_Time / duration, 1.0) * width) : 0;
    for (int y = top; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // With a height of 320 the strip is rows 288 to 319 and the line rows 288 to 291.
            // Alpha is left as composed.
            uint8_t* p = rgba + (size_t(y) * size_t(width) + size_t(x)) * 4;
            if (y < top + kProgressHeight && x < played)
                p[0] = p[1] = p[2] = 230;
            else
                p[0] = uint8_t(p[0] / 4), p[1] = uint8_t(p[1] / 4), p[2] = uint8_t(p[2] / 4);
        }
}

MPMoviePlayerViewController::MPMoviePlayerViewController(const std::string& contentURL) : m_Player(new MPMoviePlayerController(contentURL))
{
}

void SetMovieAudioSystemSource(AudioKit::System* (*source)())
{
    // Asked again at each start of sound, so the system may be made after the source is set.
    s_AudioSystemSource = source;
}

void SetMovieNetworkTimeout(double seconds)
{
    s_NetworkTimeout = seconds;
}

void SetMovieCertificateFile(const std::string& path)
{
    s_CertificateFile = path;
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
    // The audio source, the timeout and the certificate file are not part of this state and stay
    // as set.
    State() = MediaPlayerState();
}
