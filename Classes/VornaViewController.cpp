/*
 * Answers UIKit's rotation questions and carries each turn through. When a turn begins, the root
 * controller stores the new orientation in the shared shell state; when it ends, the splash view,
 * the engine's screen orientation and the GL surface are brought in line with it. The movie
 * controllers only leave their target in the shell state as pending. Both families take their
 * answers from the same free functions, which weigh the requested orientation against the allowed
 * ones.
 */
#include "Classes/VornaViewController.h"

#include "Classes/EAGLSurface.h"
#include "Classes/ShellState.h"
#include "Classes/ShellWindow.h"
#include "Platform/UIKit/NSNotificationCenter.h"
#include "Platform/UIKit/UIImageView.h"
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "Runtime/Screen/ScreenManager.h"

const char* const kVornaViewWillRotate = "kVornaViewWillRotate";
const char* const kVornaViewDidRotate = "kVornaViewDidRotate";

namespace
{
// While the splash shows, or without the OS's rotation, turns are not animated.
bool RotationAnimationsOff()
{
    return GetShellState().splashView != nullptr || !UsesOSAutorotation();
}
}

bool ShouldAutorotateToOrientation(int interfaceOrientation)
{
    int maskBit = 0;
    const int orientation = ConvertInterfaceOrientation(interfaceOrientation, &maskBit);
    const int requested = GetRequestedOrientation();
    if (requested == kAutoRotation)
        return IsOrientationAllowed(maskBit);
    // A fixed request admits just that orientation; the allowed set is not consulted.
    return orientation == requested;
}

bool ShouldAutorotate()
{
    return GetRequestedOrientation() == kAutoRotation;
}

unsigned SupportedInterfaceOrientationMask()
{
    // The allowed bits are mapped one by one because UIKit's mask has its own layout: bits 1 and 4
    // allowed give Portrait and LandscapeRight.
    unsigned mask = 0;
    if (IsOrientationAllowed(1))
        mask |= UIInterfaceOrientationMaskPortrait;
    if (IsOrientationAllowed(2))
        mask |= UIInterfaceOrientationMaskPortraitUpsideDown;
    if (IsOrientationAllowed(4))
        mask |= UIInterfaceOrientationMaskLandscapeRight;
    if (IsOrientationAllowed(8))
        mask |= UIInterfaceOrientationMaskLandscapeLeft;
    return mask;
}

void VornaViewController::willRotateToInterfaceOrientation(UIInterfaceOrientation to, double)
{
    ShellState& shell = GetShellState();
    // Stored before the notification, so observers already read the new orientation;
    // didRotateFromInterfaceOrientation works from it too.
    shell.currentOrientation = ConvertInterfaceOrientation(to);
    NSNotificationCenter::defaultCenter().postNotificationName(kVornaViewWillRotate, this);
    if (RotationAnimationsOff())
        UIView::setAnimationsEnabled(false);
    if (IsPadDevice() && shell.splashView)
        shell.splashView->setImage(UIImage::imageNamed(GetSplashImageName(to)));
}

void VornaViewController::didRotateFromInterfaceOrientation(UIInterfaceOrientation from)
{
    ShellState& shell = GetShellState();
    if (!IsPadDevice() && shell.splashView)
        PlaceSplashView(shell.currentOrientation);
    if (view())
        CentreActivityIndicator(view()->bounds());
    // Set ahead of the surface, so engine frames run during its re-creation already have the new
    // orientation.
    SetScreenOrientation(shell.currentOrientation);
    // A half turn keeps width and height, so the surface stays; portrait to landscape swaps them.
    if (shell.surfaceCreated && IsLandscapeOrientation(from) != IsLandscapeOrientation(shell.currentOrientation))
        RecreateSurfaceAfterTurn(shell.runLoopPrepared);
    if (RotationAnimationsOff())
        UIView::setAnimationsEnabled(true);
    NSNotificationCenter::defaultCenter().postNotificationName(kVornaViewDidRotate, this);
}

bool VornaViewController_preIOS6::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation)
{
    return ShouldAutorotateToOrientation(orientation);
}

bool VornaViewController_IOS6::shouldAutorotate()
{
    return ShouldAutorotate();
}

unsigned VornaViewController_IOS6::supportedInterfaceOrientations()
{
    return SupportedInterfaceOrientationMask();
}

void VornaVideoViewController::willRotateToInterfaceOrientation(UIInterfaceOrientation to, double)
{
    // The end of the turn reports only the orientation left behind, so the target is kept from
    // here.
    _targetOrient = ConvertInterfaceOrientation(to);
}

void VornaVideoViewController::didRotateFromInterfaceOrientation(UIInterfaceOrientation)
{
    GetShellState().pendingVideoOrientation = _targetOrient;
}

bool VornaVideoViewController_preIOS6::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation)
{
    return ShouldAutorotateToOrientation(orientation);
}

bool VornaVideoViewController_IOS6::shouldAutorotate()
{
    return ShouldAutorotate();
}

unsigned VornaVideoViewController_IOS6::supportedInterfaceOrientations()
{
    return SupportedInterfaceOrientationMask();
}
