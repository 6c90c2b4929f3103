#pragma once

#include <vector>

class UITouch;
class UIEvent;
class PropertyListValue;
struct UILocalNotification;

// The engine entries the application shell calls. Those that reach into the engine proper are a
// table the engine fills at start-up; a null member does nothing (queries answer the default
// noted with them). The rest are plain functions over the screen manager and the shell's state.
struct PlayerEntryPoints
{
    // Starts the script runtime and the engine; exits the process with status 1 on failure.
    void (*playerInitApplication)(const char* bundlePath);
    void (*playerStartFirstLevel)();
    // One engine frame; on the player's quit request cleans up and exits with status 0.
    void (*playerLoopStep)();
    void (*playerProcessInput)();
    void (*playerSetPaused)(bool paused);
    void (*playerShutdown)();
    void (*gfxFinishRendering)();

    // The fallback before the engine is ready, else the quality level's samples (0 to 4).
    int (*getDesiredMSAASamples)(int fallback);
    // Player settings; defaults 0, -1, true, true, 0.
    int (*getAccelerometerFrequency)();
    int (*getActivityIndicatorStyle)();
    bool (*usesOSAutorotation)();
    bool (*uses32BitDisplayBuffer)();
    int (*getTargetResolution)();

    // Touch phases of the GL view: the touch set and the event.
    void (*touchesBegan)(const std::vector<UITouch*>& touches, UIEvent* event);
    void (*touchesMoved)(const std::vector<UITouch*>& touches, UIEvent* event);
    void (*touchesEnded)(const std::vector<UITouch*>& touches, UIEvent* event);
    void (*touchesCancelled)(const std::vector<UITouch*>& touches, UIEvent* event);
    void (*queueAcceleration)(float x, float y, float z, double timestamp);

    // The on-screen keyboard: created once frames start; its views hidden while the view turns.
    void (*createKeyboardDelegate)();
    void (*setKeyboardViewsHidden)(bool hidden);

    // Notifications received at launch or while running, for the input layer's lists.
    void (*receivedLocalNotification)(const UILocalNotification& notification);
    void (*receivedRemoteNotification)(const PropertyListValue& userInfo);

    bool (*isScreenshotPending)();
    void (*capturePendingScreenshot)();
};

PlayerEntryPoints& GetPlayerEntryPoints();
// Every member back to null.
void ResetPlayerEntryPoints();

// Whether start-up enables the gyroscope (before input starts); cleared as the process starts.
void SetGyroscopeAtStart(bool enabled);
bool GetGyroscopeAtStart();

void PlayerInitApplication(const char* bundlePath);
void PlayerStartFirstLevel();
void PlayerLoopStep();
void PlayerProcessInput();
void PlayerSetPaused(bool paused);
void PlayerShutdown();
void GfxFinishRendering();
int GetDesiredMSAASamples(int fallback);
int GetAccelerometerFrequency();
int GetActivityIndicatorStyle();
bool UsesOSAutorotation();
bool Uses32BitDisplayBuffer();
int GetTargetResolution();
bool IsScreenshotPending();
void CapturePendingScreenshot();

// The screen manager's requested orientation (0 without a screen manager).
int GetRequestedOrientation();
void SetScreenOrientation(int orientation);
bool IsOrientationAllowed(int maskBit);
// UIKit interface orientation to the engine's: 2, 3 and 4 unchanged, anything else 1; the
// optional mask bit is that of the result.
int ConvertInterfaceOrientation(int interfaceOrientation, int* maskBit = nullptr);
bool IsGLESAPISupported(int api);
void SetScreenScale(float scale);
float GetScreenScale();
