#pragma once

#include "Platform/UIKit/UIViewController.h"

// "kVornaViewWillRotate" and "kVornaViewDidRotate", posted with the root view controller.
extern const char* const kVornaViewWillRotate;
extern const char* const kVornaViewDidRotate;

// The root view controller: keeps the engine, the splash view and the GL surface in step with
// UIKit's rotations.
class VornaViewController : public UIViewController
{
public:
    void willRotateToInterfaceOrientation(UIInterfaceOrientation toInterfaceOrientation, double duration) override;
    void didRotateFromInterfaceOrientation(UIInterfaceOrientation fromInterfaceOrientation) override;
};

// Before OS 6.0: with automatic rotation the allowed orientations, else only the requested one.
class VornaViewController_preIOS6 : public VornaViewController
{
public:
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) override;
};

// From OS 6.0: rotates only with automatic rotation, within the allowed orientations.
class VornaViewController_IOS6 : public VornaViewController
{
public:
    bool shouldAutorotate() override;
    unsigned supportedInterfaceOrientations() override;
};

// Hosts full-screen movies; a rotation it finishes turns the game view after the next frame.
class VornaVideoViewController : public UIViewController
{
public:
    void willRotateToInterfaceOrientation(UIInterfaceOrientation toInterfaceOrientation, double duration) override;
    void didRotateFromInterfaceOrientation(UIInterfaceOrientation fromInterfaceOrientation) override;

protected:
    int _targetOrient = 0;
};

class VornaVideoViewController_preIOS6 : public VornaVideoViewController
{
public:
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) override;
};

class VornaVideoViewController_IOS6 : public VornaVideoViewController
{
public:
    bool shouldAutorotate() override;
    unsigned supportedInterfaceOrientations() override;
};

// The autorotation answers both controller families share.
bool ShouldAutorotateToOrientation(int interfaceOrientation);
bool ShouldAutorotate();
unsigned SupportedInterfaceOrientationMask();
