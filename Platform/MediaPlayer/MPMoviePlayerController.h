#pragma once

#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIViewController.h"

class UIView;
class MovieDecoder;
namespace AudioKit
{
class System;
}

// Posted with the player as object. The preload one carries an MPMoviePreloadInfo as user info.
extern const char* const MPMoviePlayerContentPreloadDidFinishNotification;
extern const char* const MPMoviePlayerPlaybackDidFinishNotification;
extern const char* const MPMoviePlayerDidExitFullscreenNotification;

struct MPMoviePreloadInfo
{
    // Set when the movie cannot be played.
    std::optional<NSError> error;
};

// The playback-finished notification's user info.
struct MPMoviePlaybackFinishInfo
{
    // Set when the movie stopped before its end or was damaged: naming it, why and where.
    std::optional<NSError> error;
};

// A movie player. The file or URL is opened on a thread of its own; the preload notification
// follows on the run loop, with an error naming the movie and why when it cannot be played. A
// playing movie is the current one: the shell steps it each frame, draws its picture and mixes its
// sound, and its end posts the playback-finished notification (with an error when it stopped short
// or was damaged).
class MPMoviePlayerController
{
public:
    explicit MPMoviePlayerController(const std::string& contentURL);
    ~MPMoviePlayerController();
    MPMoviePlayerController(const MPMoviePlayerController&) = delete;
    MPMoviePlayerController& operator=(const MPMoviePlayerController&) = delete;

    const std::string& contentURL() const { return m_URL; }
    void setBackgroundColor(float r, float g, float b, float a);
    void getBackgroundColor(float* r, float* g, float* b, float* a) const;
    // The legacy control mode, and the control style of players with a background view.
    int movieControlMode() const { return m_ControlMode; }
    void setMovieControlMode(int mode) { m_ControlMode = mode; }
    int controlStyle() const { return m_ControlStyle; }
    void setControlStyle(int style) { m_ControlStyle = style; }
    int scalingMode() const { return m_ScalingMode; }
    void setScalingMode(int mode) { m_ScalingMode = mode; }
    // Only players of the modern kind have one (see MPTestControl::SetModernPlayerAvailable).
    bool respondsToBackgroundView() const;
    UIView* backgroundView() const { return m_BackgroundView.get(); }

    void play();
    void pause();
    void stop();
    bool isPlaying() const { return m_Playing; }

    // The movie playing, or null.
    static MPMoviePlayerController* current();
    // One picture's time of the movie.
    double frameDuration() const;
    // Moves the movie on; false once it has ended (the finished notification is then on its way).
    bool advance(double seconds);
    // The picture showing on the background, placed by the scaling mode, with the control strip
    // when it is shown: width x height RGBA, top row first.
    void composeFrame(int width, int height, uint8_t* rgba);
    bool controlsShown() const { return m_ControlsShown; }
    void toggleControls() { m_ControlsShown = !m_ControlsShown; }

private:
    std::string m_URL;
    float m_Background[4] = { 0, 0, 0, 1 };
    int m_ControlMode = 0, m_ControlStyle = 2, m_ScalingMode = 1;
    bool m_Playing = false;
    bool m_Finished = false;
    bool m_Opened = false;
    bool m_ControlsShown = false;
    double m_Time = 0;
    std::shared_ptr<UIView> m_BackgroundView;
    std::shared_ptr<UIView> m_ControlsView;
    std::shared_ptr<bool> m_Alive;
    std::unique_ptr<MovieDecoder> m_Decoder;
    std::thread m_Opening;
    struct Sound;
    std::unique_ptr<Sound> m_Sound;
    void PostFinished(const std::string& reason = std::string());
    void StartSound();
    void StopSound();
    bool HasControls() const;
};

// The modern full-screen player's controller; it exists only when the modern player is available.
class MPMoviePlayerViewController : public UIViewController
{
public:
    explicit MPMoviePlayerViewController(const std::string& contentURL);
    MPMoviePlayerController* moviePlayer() const { return m_Player.get(); }
    // presentMoviePlayerViewControllerAnimated: of the presenting controller.
    void presentFrom(UIViewController* presenting) { m_PresentedFrom = presenting; }
    UIViewController* presentedFrom() const { return m_PresentedFrom; }

private:
    std::unique_ptr<MPMoviePlayerController> m_Player;
    UIViewController* m_PresentedFrom = nullptr;
};

// Where movie sound goes: the audio system the game mixes with (null: movies play silent).
void SetMovieAudioSystemSource(AudioKit::System* (*source)());
// How long a URL may take to give its first picture, or the next while it plays, before its
// movie fails (seconds; 10 by default).
void SetMovieNetworkTimeout(double seconds);
// The certificates an https movie's server is checked against (a PEM file); empty, as by
// default: $SSL_CERT_FILE, else $CURL_CA_BUNDLE, else the system's store;
// the player sets it from its trusted-certificates setting.
void SetMovieCertificateFile(const std::string& path);

struct MPTestControl
{
    static void SetModernPlayerAvailable(bool available);
    static bool ModernPlayerAvailable();
    // Movie players created so far (URLs in order).
    static int CreatedPlayerCount();
    static std::string LastContentURL();
    static void Reset();
};
