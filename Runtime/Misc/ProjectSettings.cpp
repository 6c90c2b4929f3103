/*
 * Holds the player's settings: their defaults, their serialized layout, the range checks on them
 * and the accessors for the manager object. The constructor gives the fields their starting
 * values, Transfer then moves them to or from serialized data, and CheckConsistency clamps values
 * that are used as choices. InitializeClass registers the former names of two fields. The colour
 * space should be read through GetValidatedColorSpace, which also depends on a support query kept
 * in a static pointer and set from outside.
 */
#include "Runtime/Misc/ProjectSettings.h"

#include <algorithm>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Null until a query is set, and null counts as "not supported".
bool (*s_LinearColorSpaceSupported)() = NULL;
}

void SetLinearColorSpaceSupportQuery(bool (*query)())
{
    s_LinearColorSpaceSupported = query;
}

// In both activity indicator fields and in wiiHio2Usage, -1 is the starting value; for the iOS
// indicator a negative value means that none is shown.
PlayerSettings::PlayerSettings(MemLabelId label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode)
    , AndroidProfiler(false)
    , defaultScreenOrientation(0)
    , targetDevice(2)
    , targetPlatform(1)
    , targetResolution(0)
    , accelerometerFrequency(60)
    , defaultScreenWidth(1024)
    , defaultScreenHeight(768)
    , defaultScreenWidthWeb(960)
    , defaultScreenHeightWeb(600)
    , displayResolutionDialog(1)
    , m_RenderingPath(1)
    , m_ActiveColorSpace(0)
    , m_MTRendering(true)
    , androidShowActivityIndicatorOnLoading(-1)
    , iosShowActivityIndicatorOnLoading(-1)
    , allowedAutorotateToPortrait(true)
    , allowedAutorotateToPortraitUpsideDown(true)
    , allowedAutorotateToLandscapeRight(true)
    , allowedAutorotateToLandscapeLeft(true)
    , useOSAutorotation(true)
    , use32BitDisplayBuffer(false)
    , use24BitDepthBuffer(false)
    , defaultIsFullScreen(false)
    , runInBackground(false)
    , captureSingleScreen(false)
    , overrideIPodMusic(false)
    , usePlayerLog(true)
    , xboxSkinOnGPU(true)
    , xboxEnableAvatar(false)
    , xboxEnableKinect(false)
    , xboxEnableKinectAutoTracking(false)
    , xboxEnableSpeech(false)
    , wiiHio2Usage(-1)
    , wiiLoadingScreenRectPlacement(0)
    , wiiLoadingScreenBackground(1.0f, 1.0f, 1.0f, 1.0f)
    , wiiLoadingScreenPeriod(1000)
    , wiiLoadingScreenRect(0.0f, 0.0f, 0.0f, 0.0f)
    , debugUnloadMode(0)
{
    // A plain array has no default of true, so the flags are filled here: every aspect ratio
    // starts out supported.
    std::fill(m_SupportedAspectRatios.flags, m_SupportedAspectRatios.flags + kAspectCount, true);
}

// The serialized names are the ratios themselves, not the member names, so they must stay as they
// are for stored data to match. Align closes the run of flags, so that the field after this struct
// starts on an aligned position.
template<class TransferFunction>
void PlayerSettings::AspectRatios::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(flags[kAspect4by3], "4:3");
    transfer.Transfer(flags[kAspect5by4], "5:4");
    transfer.Transfer(flags[kAspect16by10], "16:10");
    transfer.Transfer(flags[kAspect16by9], "16:9");
    transfer.Transfer(flags[kAspectOthers], "Others");
    transfer.Align();
}

// The same template serves each transfer direction, so the sequence of calls is the layout of the
// data. Moving, adding or removing a line, an Align included, shifts what follows in data that is
// read by position; the strings matter where fields are matched by name.
template<class TransferFunction>
void PlayerSettings::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(AndroidProfiler, "AndroidProfiler");
    // A lone bool would leave the integers after it unaligned, so each run of bools in this method
    // is followed by Align.
    transfer.Align();
    transfer.Transfer(defaultScreenOrientation, "defaultScreenOrientation");
    transfer.Transfer(targetDevice, "targetDevice");
    transfer.Transfer(targetPlatform, "targetPlatform");
    transfer.Transfer(targetResolution, "targetResolution");
    transfer.Transfer(accelerometerFrequency, "accelerometerFrequency");
    transfer.Align();
    transfer.Transfer(companyName, "companyName");
    transfer.Transfer(productName, "productName");
    transfer.Transfer(defaultScreenWidth, "defaultScreenWidth");
    transfer.Transfer(defaultScreenHeight, "defaultScreenHeight");
    transfer.Transfer(defaultScreenWidthWeb, "defaultScreenWidthWeb");
    transfer.Transfer(defaultScreenHeightWeb, "defaultScreenHeightWeb");
    transfer.Transfer(m_RenderingPath, "m_RenderingPath");
    transfer.Transfer(m_ActiveColorSpace, "m_ActiveColorSpace");
    transfer.Transfer(m_MTRendering, "m_MTRendering");
    transfer.Align();
    // The iOS field comes before the Android one here, though the constructor lists them the other
    // way round. This order is the one that counts for the data.
    transfer.Transfer(iosShowActivityIndicatorOnLoading, "iosShowActivityIndicatorOnLoading");
    transfer.Transfer(androidShowActivityIndicatorOnLoading, "androidShowActivityIndicatorOnLoading");
    transfer.Transfer(displayResolutionDialog, "displayResolutionDialog");
    transfer.Transfer(allowedAutorotateToPortrait, "allowedAutorotateToPortrait");
    transfer.Transfer(allowedAutorotateToPortraitUpsideDown, "allowedAutorotateToPortraitUpsideDown");
    transfer.Transfer(allowedAutorotateToLandscapeRight, "allowedAutorotateToLandscapeRight");
    transfer.Transfer(allowedAutorotateToLandscapeLeft, "allowedAutorotateToLandscapeLeft");
    transfer.Transfer(useOSAutorotation, "useOSAutorotation");
    transfer.Transfer(use32BitDisplayBuffer, "use32BitDisplayBuffer");
    transfer.Transfer(use24BitDepthBuffer, "use24BitDepthBuffer");
    // Ends the run of seven bools that begins with allowedAutorotateToPortrait.
    transfer.Align();
    transfer.Transfer(defaultIsFullScreen, "defaultIsFullScreen");
    transfer.Transfer(runInBackground, "runInBackground");
    transfer.Transfer(captureSingleScreen, "captureSingleScreen");
    // The stored name contains spaces and differs from the member's name; renaming it to match
    // would break the match with stored data.
    transfer.Transfer(overrideIPodMusic, "Override IPod Music");
    transfer.Transfer(usePlayerLog, "usePlayerLog");
    transfer.Transfer(xboxSkinOnGPU, "xboxSkinOnGPU");
    transfer.Transfer(xboxEnableAvatar, "xboxEnableAvatar");
    transfer.Transfer(xboxEnableKinect, "xboxEnableKinect");
    transfer.Transfer(xboxEnableKinectAutoTracking, "xboxEnableKinectAutoTracking");
    transfer.Transfer(xboxEnableSpeech, "xboxEnableSpeech");
    transfer.Align();
    transfer.Transfer(wiiHio2Usage, "wiiHio2Usage");
    transfer.Transfer(wiiLoadingScreenRectPlacement, "wiiLoadingScreenRectPlacement");
    transfer.Transfer(wiiLoadingScreenBackground, "wiiLoadingScreenBackground");
    transfer.Transfer(wiiLoadingScreenPeriod, "wiiLoadingScreenPeriod");
    transfer.Transfer(wiiLoadingScreenFileName, "wiiLoadingScreenFileName");
    transfer.Transfer(wiiLoadingScreenRect, "wiiLoadingScreenRect");
    transfer.Transfer(m_SupportedAspectRatios, "m_SupportedAspectRatios");
    transfer.Transfer(debugUnloadMode, "debugUnloadMode");
}

// Brings out-of-range values back to the nearest allowed one instead of rejecting them. The iOS
// indicator differs below zero: -7 becomes -1, while 5 becomes 2.
void PlayerSettings::CheckConsistency()
{
    Super::CheckConsistency();
    // Clamped to 0 to 2: a stored 5 becomes 2 and a stored -3 becomes 0. The colour space below is
    // limited to 0 or 1 in the same way.
    m_RenderingPath = std::min(std::max(m_RenderingPath, 0), 2);
    m_ActiveColorSpace = std::min(std::max(m_ActiveColorSpace, 0), 1);
    // Below 0 shows no indicator; the shell knows styles 0 to 2.
    iosShowActivityIndicatorOnLoading = iosShowActivityIndicatorOnLoading < 0 ? -1 : std::min(iosShowActivityIndicatorOnLoading, 2);
}

// The cases fix the numbering used by callers: 2 asks for landscape right and 3 for landscape
// left. Any other number, such as 4, reports an error and counts as not allowed.
bool PlayerSettings::GetAutoRotationAllowed(int orientation) const
{
    switch (orientation)
    {
    case 0: return allowedAutorotateToPortrait;
    case 1: return allowedAutorotateToPortraitUpsideDown;
    case 2: return allowedAutorotateToLandscapeRight;
    case 3: return allowedAutorotateToLandscapeLeft;
    default:
        ErrorString("orientation out of range");
        return false;
    }
}

// Falls back to 0 without touching the stored setting: with m_ActiveColorSpace at 1 the result is
// 1 if the query answers true, and 0 if it answers false or was never set. The query is asked on
// each call, so the result can change when its answer does.
int PlayerSettings::GetValidatedColorSpace() const
{
    if (s_LinearColorSpaceSupported != NULL && s_LinearColorSpaceSupported())
        return m_ActiveColorSpace;
    return 0;
}

void PlayerSettings::InitializeClass()
{
    // The former name comes first, then the one Transfer uses now. Data stored with the former
    // names still finds its fields, so these entries must follow any further rename of the two.
    RegisterFieldRename("PlayerSettings", "defaultWebScreenWidth", "defaultScreenWidthWeb");
    RegisterFieldRename("PlayerSettings", "defaultWebScreenHeight", "defaultScreenHeightWeb");
}

// Returns a reference, so it is meant for code that runs while the settings manager exists. Code
// that may run without one should take GetPlayerSettingsPtr and test the result.
PlayerSettings& GetPlayerSettings()
{
    return *static_cast<PlayerSettings*>(GetManager(ManagerTable::kPlayerSettings));
}

PlayerSettings* GetPlayerSettingsPtr()
{
    return static_cast<PlayerSettings*>(GetManagerObject(ManagerTable::kPlayerSettings));
}

// This class is registered with the HAS_INIT macro because it has an InitializeClass, which sets
// up the field renames.
IMPLEMENT_OBJECT_SERIALIZE(PlayerSettings)
IMPLEMENT_CLASS_HAS_INIT(PlayerSettings)
