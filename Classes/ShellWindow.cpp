/*
 * Builds the shell's window, views, GL context and screen surface, and keeps them matched to the
 * screen orientation. CreateWindowAndContext runs first and leaves everything in the shared
 * ShellState; its surfaceCreated flag then lets OrientView rebuild the surface on a turn.
 * CheckOrientationRequest compares the requested orientation with the current one and calls
 * OrientView when they differ. Orientation codes run from 1 to 4, with 3 and 4 the landscape ones.
 * The code works on main-thread state without locks.
 */
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"

#include "Classes/ShellWindow.h"

#include <cmath>
#include <cstdio>

#include "Classes/EAGLSurface.h"
#include "Classes/EAGLView.h"
#include "Classes/ShellState.h"
#include "Classes/VornaViewController.h"
#include "Platform/EAGL/EAGLContext.h"
#include "Platform/UIKit/NSNotificationCenter.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UIKitSettings.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIWindow.h"
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Screen/ScreenManager.h"

namespace
{
// A null list counts as one that does not contain the value.
bool InfoListContains(const std::vector<std::string>* list, const char* value)
{
    if (!list)
        return false;
    for (const std::string& entry : *list)
        if (entry == value)
            return true;
    return false;
}

// Takes the orientation named in the info dictionary; a missing or unknown name falls back to the
// controller's own orientation, or to portrait without a controller.
int StartingOrientation(UIViewController* controller)
{
    const std::vector<std::string>* entry = InfoDictionaryValue("UIInterfaceOrientation");
    const std::string value = entry && !entry->empty() ? entry->front() : std::string();
    if (value == "UIInterfaceOrientationPortrait")
        return 1;
    if (value == "UIInterfaceOrientationPortraitUpsideDown")
        return 2;
    // Left is 4 and right is 3, the same numbers as UIKit's interface orientations. OrientView
    // relies on this when it casts a code for the status bar.
    if (value == "UIInterfaceOrientationLandscapeLeft")
        return 4;
    if (value == "UIInterfaceOrientationLandscapeRight")
        return 3;
    return controller ? ConvertInterfaceOrientation(controller->interfaceOrientation()) : 1;
}
}

void CentreActivityIndicator(const CGRect& bounds)
{
    ShellState& shell = GetShellState();
    if (shell.activityIndicator)
        shell.activityIndicator->setCenter(
            CGPointMake(bounds.origin.x + bounds.size.width / 2, bounds.origin.y + bounds.size.height / 2));
}

// Runs whole player loop steps while presentSuppressed is set, so that the engine can draw at a
// new size without showing those frames. The flag is cleared only after rendering has finished.
void RunSuppressedFrames(int count)
{
    ShellState& shell = GetShellState();
    shell.presentSuppressed = true;
    for (int i = 0; i < count; ++i)
        PlayerLoopStep();
    GfxFinishRendering();
    shell.presentSuppressed = false;
}

bool IsPadDevice()
{
    return UIDevice::currentDevice().userInterfaceIdiom() != UIUserInterfaceIdiomPhone;
}

// The table is indexed by code minus one: 2 turns by half a circle, 3 by +90 degrees and 4 by -90.
// A code outside 1 to 4 gets no turn.
CGAffineTransform GetOrientationTransform(int orientation)
{
    static const CGAffineTransform kTransforms[] = {
        CGAffineTransformIdentity,
        CGAffineTransformMakeRotation(M_PI),
        CGAffineTransformMakeRotation(M_PI / 2),
        CGAffineTransformMakeRotation(-M_PI / 2),
    };
    return orientation >= 1 && orientation <= 4 ? kTransforms[orientation - 1] : CGAffineTransformIdentity;
}

// Landscape swaps the sides: a 320x480 screen gives 480x320.
CGRect GetOrientedBounds(int orientation)
{
    const CGRect b = UIScreen::mainScreen().bounds();
    if (IsLandscapeOrientation(orientation))
        return CGRectMake(b.origin.y, b.origin.x, b.size.height, b.size.width);
    return b;
}

bool IsLandscapeOrientation(int orientation)
{
    return orientation == 3 || orientation == 4;
}

void PlaceSplashView(int orientation)
{
    ShellState& shell = GetShellState();
    if (!shell.splashView)
        return;
    const CGRect screen = UIScreen::mainScreen().bounds();
    const CGFloat w = screen.size.width, h = screen.size.height;
    // The splash view sits inside the GL view, which is itself turned. Giving it the opposite
    // quarter turn (4's for 3, 3's for 4) cancels the parent's, so the picture stays upright on
    // the portrait panel. Its centre is in the parent's swapped coordinates: on a 320x480 screen
    // that is (240, 160).
    if (IsLandscapeOrientation(orientation))
    {
        shell.splashView->setTransform(GetOrientationTransform(orientation == 3 ? 4 : 3));
        shell.splashView->setCenter(CGPointMake(h / 2, w / 2));
    }
    else
    {
        // A half turn is its own inverse, so code 2 cancels the parent's turn with the same
        // transform.
        shell.splashView->setTransform(GetOrientationTransform(orientation));
        shell.splashView->setCenter(CGPointMake(w / 2, h / 2));
    }
    // The bounds stay portrait in both cases, since the splash view ends up unturned relative to
    // the screen.
    shell.splashView->setBounds(screen);
}

// Builds the name from device and scale: a phone 568 points high at scale 2 gives
// "Default-568h@2x", and a shorter one at scale 1 gives "Default".
std::string GetSplashImageName(int orientation)
{
    UIScreen& screen = UIScreen::mainScreen();
    const char* scalePart = screen.scale() > 1 ? "@2x" : "";
    const char* namePart = "";
    if (IsPadDevice())
    {
        const std::vector<std::string>* supported = InfoDictionaryValue("UISupportedInterfaceOrientations");
        const bool portrait = InfoListContains(supported, "UIInterfaceOrientationPortrait") ||
                              InfoListContains(supported, "UIInterfaceOrientationPortraitUpsideDown");
        const bool landscape = InfoListContains(supported, "UIInterfaceOrientationLandscapeLeft") ||
                               InfoListContains(supported, "UIInterfaceOrientationLandscapeRight");
        // With both kinds supported the orientation decides; with one kind that kind wins,
        // whatever the orientation. When neither is listed the result is "-Landscape".
        namePart = portrait && (!IsLandscapeOrientation(orientation) || !landscape) ? "-Portrait" : "-Landscape";
    }
    else if (screen.bounds().size.height == 568)
        namePart = "-568h";
    return std::string("Default") + namePart + scalePart;
}

// The order matters: views first, then orientation, then the context, and the surface last,
// because it is created from the GL view and needs loaded GL functions. False when no context can
// be created or made current, or when the functions do not load; the window and views then stay in
// the shell state.
bool CreateWindowAndContext(UIWindow** window, int* width, int* height, int* api)
{
    ShellState& shell = GetShellState();
    const CGRect bounds = UIScreen::mainScreen().bounds();
    shell.window = std::make_shared<UIWindow>(bounds);
    shell.glView = std::make_shared<EAGLView>(bounds);
    if (shell.osAtLeast60)
        shell.rootViewController = std::make_shared<VornaViewController_IOS6>();
    else
        shell.rootViewController = std::make_shared<VornaViewController_preIOS6>();

    shell.splashView = std::make_shared<UIImageView>(bounds);
    shell.splashView->setContentScaleFactor(UIScreen::mainScreen().scale());
    if (IsPadDevice())
    {
        shell.splashView->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
        shell.splashView->setAutoresizesSubviews(true);
    }

    if (shell.osAtLeast30)
        shell.rootViewController->setWantsFullScreenLayout(true);
    shell.rootViewController->setView(shell.glView);
    shell.glView->addSubview(shell.splashView);
    const int indicatorStyle = GetActivityIndicatorStyle();
    // A style outside this range means no indicator, and CentreActivityIndicator then does
    // nothing.
    if (indicatorStyle >= UIActivityIndicatorViewStyleWhiteLarge && indicatorStyle <= UIActivityIndicatorViewStyleGray)
    {
        shell.activityIndicator =
            std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorViewStyle(indicatorStyle));
        shell.splashView->addSubview(shell.activityIndicator);
    }
    shell.window->addSubview(shell.glView);
    shell.window->setRootViewController(shell.rootViewController);
    shell.glView->bringSubviewToFront(shell.splashView.get());

    NSNotificationCenter::defaultCenter().postNotificationName(UIDeviceOrientationDidChangeNotification,
                                                               &UIDevice::currentDevice());
    if (shell.osAtLeast50)
        UIViewController::attemptRotationToDeviceOrientation();

    // Zero means undecided; an orientation that has already been chosen is kept.
    if (shell.currentOrientation == 0)
        shell.currentOrientation = StartingOrientation(shell.rootViewController.get());
    shell.splashView->setImage(UIImage::imageNamed(GetSplashImageName(shell.currentOrientation)));

    SetScreenOrientation(shell.currentOrientation);
    // The views were created with portrait bounds, so code 1 needs no turn. surfaceCreated is
    // still false on a first start, so OrientView only turns the view and does not rebuild a
    // surface.
    if (shell.currentOrientation != 1)
    {
        OrientView(shell.currentOrientation);
        // On a pad the splash view follows its parent through the autoresizing mask set above.
        if (!IsPadDevice())
            PlaceSplashView(shell.currentOrientation);
    }
    CentreActivityIndicator(shell.splashView->bounds());

    // A context left from an earlier call is used again. Otherwise GL ES 2 is tried first and 1
    // after it, skipping an API that is not supported.
    if (!shell.context)
    {
        for (int candidate = 2; candidate >= 1 && !shell.context; --candidate)
            if (IsGLESAPISupported(candidate))
                shell.context = EAGLContext::initWithAPI(EAGLRenderingAPI(candidate));
        if (!shell.context)
            return false;
    }
    // Must come before the function loading and the GL calls below, which work on the current
    // context. On failure the context is dropped, so another call would start with a new one.
    if (!EAGLContext::setCurrentContext(shell.context.get()))
    {
        shell.context.reset();
        return false;
    }
    const GLApi glApi = shell.context->API() == kEAGLRenderingAPIOpenGLES1 ? kGLApiES1 : kGLApiES2;
    if (!LoadGLFunctions(glApi, EAGLGetProcAddress))
    {
        // Detached before it is destroyed, so that the current context does not point to a dead
        // object.
        EAGLContext::setCurrentContext(nullptr);
        shell.context.reset();
        return false;
    }
    ResetGLExtensionCache();
    const GLubyte* renderer = gGL.glGetString(GL_RENDERER);
    printf("GL ES %s, renderer %s\n", glApi == kGLApiES1 ? "1.1" : "2.0",
           renderer ? reinterpret_cast<const char*>(renderer) : "unknown");

    EAGLSurface& surface = GetMainSurface();
    InitGLESSurface(shell.glView.get(), Uses32BitDisplayBuffer() ? kGLColorFormatRGBA8 : kGLColorFormatRGB565,
                    kGLDepthComponent16, GetDesiredMSAASamples(0), &surface);
    // The viewport uses the surface's own size, which is known only after InitGLESSurface, and not
    // the screen's size in points.
    gGL.glViewport(0, 0, GLsizei(surface.width), GLsizei(surface.height));
    CHECK_GL_ERROR();
    shell.window->makeKeyAndVisible();
    InstallScreenSurfaceHooks();

    // Each output pointer may be null when the caller does not need that value.
    if (window)
        *window = shell.window.get();
    if (width)
        *width = int(surface.width);
    if (height)
        *height = int(surface.height);
    if (api)
        *api = int(shell.context->API());
    // From here on a turn between portrait and landscape rebuilds the surface.
    shell.surfaceCreated = true;
    return true;
}

UIViewController* GetShellRootViewController()
{
    return GetShellState().rootViewController.get();
}

EAGLView* GetShellGLView()
{
    return GetShellState().glView.get();
}

// Replaces the surface with one created from the GL view as it stands, so the view's new bounds
// must be set before the call.
void RecreateSurfaceAfterTurn(bool runFrames)
{
    ShellState& shell = GetShellState();
    EAGLSurface& surface = GetMainSurface();
    DestroySurface(&surface);
    CreateSurface(shell.glView.get(), &surface);
    if (!runFrames)
        return;
    // Two frames are drawn unseen into the new surface and the result is then presented once, so
    // that the first picture shown already has the new shape.
    RunSuppressedFrames(2);
    PresentSurface(&surface);
}

// Turns the view, the status bar and the engine's screen to the given code, rebuilding the surface
// when the sides swap. Keyboard views are hidden in the first transaction and shown again in a
// second, after the turn has been committed.
void OrientView(int orientation)
{
    ShellState& shell = GetShellState();
    PlayerEntryPoints& entries = GetPlayerEntryPoints();
    // Lets rendering finish before the view beneath it changes; before the run loop is prepared
    // this is skipped.
    if (shell.runLoopPrepared)
        GfxFinishRendering();
    CATransaction::begin();
    if (entries.setKeyboardViewsHidden)
        entries.setKeyboardViewsHidden(true);
    if (shell.glView)
    {
        shell.glView->setTransform(GetOrientationTransform(orientation));
        shell.glView->setBounds(GetOrientedBounds(orientation));
    }
    // A code outside 1 to 4 is shown as portrait, in line with the identity transform it gets
    // above.
    UIApplication::sharedApplication().setStatusBarOrientation(
        UIInterfaceOrientation(orientation >= 1 && orientation <= 4 ? orientation : 1));
    SetScreenOrientation(orientation);
    // Compares with the old orientation, which is why currentOrientation is assigned only at the
    // end. Going from 1 to 3 swaps the sides and rebuilds the surface; going from 3 to 4 keeps it.
    if (shell.surfaceCreated && IsLandscapeOrientation(orientation) != IsLandscapeOrientation(shell.currentOrientation))
        RecreateSurfaceAfterTurn(true);
    CATransaction::commit();
    CATransaction::begin();
    if (entries.setKeyboardViewsHidden)
        entries.setKeyboardViewsHidden(false);
    CATransaction::commit();
    shell.currentOrientation = orientation;
}

// Applies at most one source of orientation in a call: a pending video orientation comes first,
// then a fixed request from the engine.
void CheckOrientationRequest()
{
    ShellState& shell = GetShellState();
    const int requested = GetRequestedOrientation();
    // The flag is cleared once used, so each RequestRotationCheck leads to at most one attempt.
    // While a fixed orientation is requested it stays set and waits.
    if (requested == kAutoRotation && shell.osAtLeast50 && shell.rotationCheck)
    {
        UIViewController::attemptRotationToDeviceOrientation();
        shell.rotationCheck = false;
    }
    // Zero means nothing is pending. The early return leaves the engine's own request to the next
    // call, so it does not undo this turn at once.
    if (shell.pendingVideoOrientation != 0)
    {
        if (shell.pendingVideoOrientation != shell.currentOrientation)
            OrientView(shell.pendingVideoOrientation);
        shell.pendingVideoOrientation = 0;
        return;
    }
    // Under auto-rotation there is no fixed code to compare with, so the current orientation
    // stays.
    if (requested == kAutoRotation)
        return;
    if (requested != shell.currentOrientation)
        OrientView(requested);
}

// Only sets the flag; the attempt itself is made in CheckOrientationRequest.
void RequestRotationCheck()
{
    GetShellState().rotationCheck = true;
}
