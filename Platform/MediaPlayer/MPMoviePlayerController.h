#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIViewController.h"

class UIView;

// Posted with the player as object. The preload one carries an MPMoviePreloadInfo as user info.
extern const char* const MPMoviePlayerContentPreloadDidFinishNotification;
extern const char* const MPMoviePlayerPlaybackDidFinishNotification;
extern const char* const MPMoviePlayerDidExitFullscreenNotification;

struct MPMoviePreloadInfo
{
    // Set when the movie cannot be played.
    std::optional<NSError> error;
};

// A movie player. The platform decodes no movies: unless a test scripted the URL, the preload
// finishes (from the run loop) with the error "Movie playback is not supported on this platform".
// A scripted movie plays for its length and then finishes; stop finishes it at once.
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
    void pause() { m_Playing = false; }
    void stop();
    bool isPlaying() const { return m_Playing; }

private:
    std::string m_URL;
    float m_Background[4] = { 0, 0, 0, 1 };
    int m_ControlMode = 0, m_ControlStyle = 2, m_ScalingMode = 1;
    bool m_Playing = false;
    bool m_Finished = false;
    std::shared_ptr<UIView> m_BackgroundView;
    std::shared_ptr<bool> m_Alive;
    void PostFinished();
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

struct MPTestControl
{
    // A URL that plays: a movie of that many seconds.
    static void ScriptMovie(const std::string& contentURL, double seconds);
    static void SetModernPlayerAvailable(bool available);
    static bool ModernPlayerAvailable();
    // Movie players created so far (URLs in order).
    static int CreatedPlayerCount();
    static std::string LastContentURL();
    static void Reset();
};
