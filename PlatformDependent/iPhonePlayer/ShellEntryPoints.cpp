/*
 * Forwards the application shell's calls to a shared table of function pointers or to the current
 * screen manager. Each table wrapper tests its member at the moment of the call, so the table can
 * be filled or cleared between calls, and a query without a member answers a fixed default. The
 * orientation calls fetch the screen manager afresh each time and cope with there being none.
 * Screen scale and the gyroscope flag are stored apart from the table.
 */
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"

#include "Runtime/Screen/ScreenManager.h"

namespace
{
PlayerEntryPoints gEntries = {};
float gScreenScale = 1.0f;
bool gGyroscopeAtStart = false;
}

PlayerEntryPoints& GetPlayerEntryPoints()
{
    return gEntries;
}

void ResetPlayerEntryPoints()
{
    // Value-initialising a new table nulls its members; the screen scale and the gyroscope flag
    // keep their values.
    gEntries = PlayerEntryPoints();
}

void SetGyroscopeAtStart(bool enabled)
{
    gGyroscopeAtStart = enabled;
}

bool GetGyroscopeAtStart()
{
    return gGyroscopeAtStart;
}

void PlayerInitApplication(const char* bundlePath)
{
    if (gEntries.playerInitApplication)
        gEntries.playerInitApplication(bundlePath);
}

void PlayerStartFirstLevel()
{
    if (gEntries.playerStartFirstLevel)
        gEntries.playerStartFirstLevel();
}

void PlayerLoopStep()
{
    if (gEntries.playerLoopStep)
        gEntries.playerLoopStep();
}

void PlayerProcessInput()
{
    if (gEntries.playerProcessInput)
        gEntries.playerProcessInput();
}

void PlayerSetPaused(bool paused)
{
    if (gEntries.playerSetPaused)
        gEntries.playerSetPaused(paused);
}

void PlayerShutdown()
{
    if (gEntries.playerShutdown)
        gEntries.playerShutdown();
}

void GfxFinishRendering()
{
    if (gEntries.gfxFinishRendering)
        gEntries.gfxFinishRendering();
}

int GetDesiredMSAASamples(int fallback)
{
    return gEntries.getDesiredMSAASamples ? gEntries.getDesiredMSAASamples(fallback) : fallback;
}

int GetAccelerometerFrequency()
{
    return gEntries.getAccelerometerFrequency ? gEntries.getAccelerometerFrequency() : 0;
}

int GetActivityIndicatorStyle()
{
    return gEntries.getActivityIndicatorStyle ? gEntries.getActivityIndicatorStyle() : -1;
}

bool UsesOSAutorotation()
{
    return gEntries.usesOSAutorotation ? gEntries.usesOSAutorotation() : true;
}

bool Uses32BitDisplayBuffer()
{
    return gEntries.uses32BitDisplayBuffer ? gEntries.uses32BitDisplayBuffer() : true;
}

int GetTargetResolution()
{
    return gEntries.getTargetResolution ? gEntries.getTargetResolution() : 0;
}

bool IsScreenshotPending()
{
    // A null member counts as no screenshot pending, and the short circuit keeps it from being
    // called.
    return gEntries.isScreenshotPending && gEntries.isScreenshotPending();
}

void CapturePendingScreenshot()
{
    if (gEntries.capturePendingScreenshot)
        gEntries.capturePendingScreenshot();
}

int GetRequestedOrientation()
{
    ScreenManager* manager = GetScreenManagerPtr();
    return manager ? manager->GetRequestedOrientation() : 0;
}

void SetScreenOrientation(int orientation)
{
    if (ScreenManager* manager = GetScreenManagerPtr())
        manager->SetScreenOrientation(orientation);
}

bool IsOrientationAllowed(int maskBit)
{
    ScreenManager* manager = GetScreenManagerPtr();
    // Without a screen manager no orientation is allowed.
    return manager && manager->IsOrientationAllowed(maskBit);
}

int ConvertInterfaceOrientation(int interfaceOrientation, int* maskBit)
{
    // Interface orientation 3 stays 3 and gives mask bit 4; 0 or 7 becomes 1 and gives mask bit 1.
    const int orientation = interfaceOrientation >= 2 && interfaceOrientation <= 4 ? interfaceOrientation : 1;
    if (maskBit)
    {
        // Indexed by the result, which is 1 to 4, so entry 0 is only filler; orientation n has bit
        // 1 << (n - 1).
        static const int kBits[] = {0, 1, 2, 4, 8};
        *maskBit = kBits[orientation];
    }
    return orientation;
}

bool IsGLESAPISupported(int api)
{
    return api == 1 || api == 2;
}

void SetScreenScale(float scale)
{
    gScreenScale = scale;
}

float GetScreenScale()
{
    return gScreenScale;
}
