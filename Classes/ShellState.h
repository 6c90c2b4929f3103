#pragma once

#include <memory>

class CADisplayLink;
class EAGLContext;
class EAGLView;
class UIActivityIndicatorView;
class UIImageView;
class UIViewController;
class UIWindow;

// The application shell's process-wide state; main thread only.
struct ShellState
{
    // OS version flags, set once at engine start.
    bool osAtLeast30 = false;
    bool osAtLeast31 = false;
    bool osAtLeast50 = false;
    bool osAtLeast60 = false;

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<EAGLView> glView;
    std::shared_ptr<UIViewController> rootViewController;
    std::shared_ptr<UIImageView> splashView;
    std::shared_ptr<UIActivityIndicatorView> activityIndicator;
    std::unique_ptr<EAGLContext> context;

    bool paused = false;
    bool surfaceCreated = false;
    bool runLoopPrepared = false;
    bool presentSuppressed = false;

    // Engine orientation code 1-4; 0 before the first decision.
    int currentOrientation = 0;
    int pendingVideoOrientation = 0;
    bool rotationCheck = false;
};

ShellState& GetShellState();
// Sets the OS version flags from the device's system version.
void SetOSVersionFlags();
// Drops the window, views and context and clears every flag (a fresh process, for tests).
void ResetShellState();
// The end of the shell: the screen surface while its context lives, then ResetShellState.
void DestroyShell();
