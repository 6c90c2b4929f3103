#pragma once

#include <string>

#include "Platform/UIKit/CoreGraphics.h"

class EAGLView;
class UIViewController;
class UIWindow;

// Creates the window, GL view, root view controller, splash view and the GL context (API 2,
// else 1) and the screen surface. False when no context can be had or made current.
bool CreateWindowAndContext(UIWindow** window, int* width, int* height, int* api);
UIViewController* GetShellRootViewController();
EAGLView* GetShellGLView();

// Turns the GL view, the status bar, the screen manager and the surface to orientation 1-4.
void OrientView(int orientation);
// After every frame: serves the scripts' requested orientation and a finished movie rotation.
void CheckOrientationRequest();
// The allowed orientations changed: UIKit's rotation is re-checked after the next frame.
void RequestRotationCheck();
// "Default%s%s": the name part for the device and orientation, and "@2x" on a scale-2 screen.
std::string GetSplashImageName(int orientation);

// 1 identity, 2 a half turn, 3 +pi/2, 4 -pi/2.
CGAffineTransform GetOrientationTransform(int orientation);
// The main screen's bounds, width and height swapped for 3 and 4.
CGRect GetOrientedBounds(int orientation);
bool IsLandscapeOrientation(int orientation);
// Any idiom but the phone counts as iPad.
bool IsPadDevice();
// Puts the splash view upright for the orientation.
void PlaceSplashView(int orientation);
// Puts the activity indicator, if any, in the middle of the bounds.
void CentreActivityIndicator(const CGRect& bounds);
// Engine frames into a new surface without presenting them, then finishes rendering.
void RunSuppressedFrames(int count);
// After the view turned between portrait and landscape: a new surface of the new size and, when
// frames run, two unpresented engine frames into it before it is presented.
void RecreateSurfaceAfterTurn(bool runFrames);
