#pragma once

#include <string>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Serialize/SerializeTraits.h"

// The project's player configuration: names, orientations, screen and buffer formats, and flags
// of other targets that are stored but not acted on.
class PlayerSettings : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(PlayerSettings, GlobalGameManager)
    DECLARE_OBJECT_SERIALIZE(PlayerSettings)

public:
    enum AspectRatio
    {
        kAspectOthers = 0,
        kAspect4by3,
        kAspect5by4,
        kAspect16by10,
        kAspect16by9,
        kAspectCount
    };

    struct AspectRatios
    {
        bool flags[kAspectCount];
        DECLARE_SERIALIZE_NO_PPTR(AspectRatios)
    };

    PlayerSettings(MemLabelId label, ObjectCreationMode mode);

    void CheckConsistency() override;
    void AwakeAfterLoad(int) override {}

    // Orientations 0 to 3: portrait, portrait upside down, landscape right, landscape left.
    bool GetAutoRotationAllowed(int orientation) const;
    // The desired colour space when the device renders in linear space, else gamma (0).
    int GetValidatedColorSpace() const;
    int GetDesiredColorSpace() const { return m_ActiveColorSpace; }

    static void InitializeClass();
    static void CleanupClass() {}

    std::string companyName;
    std::string productName;
    bool AndroidProfiler;
    int defaultScreenOrientation;
    int targetDevice;
    int targetPlatform;
    int targetResolution;
    int accelerometerFrequency;
    int defaultScreenWidth;
    int defaultScreenHeight;
    int defaultScreenWidthWeb;
    int defaultScreenHeightWeb;
    int displayResolutionDialog;
    AspectRatios m_SupportedAspectRatios;
    int m_RenderingPath;
    int m_ActiveColorSpace;
    bool m_MTRendering;
    int androidShowActivityIndicatorOnLoading;
    int iosShowActivityIndicatorOnLoading;
    bool allowedAutorotateToPortrait;
    bool allowedAutorotateToPortraitUpsideDown;
    bool allowedAutorotateToLandscapeRight;
    bool allowedAutorotateToLandscapeLeft;
    bool useOSAutorotation;
    bool use32BitDisplayBuffer;
    bool use24BitDepthBuffer;
    bool defaultIsFullScreen;
    bool runInBackground;
    bool captureSingleScreen;
    bool overrideIPodMusic;
    bool usePlayerLog;
    bool xboxSkinOnGPU;
    bool xboxEnableAvatar;
    bool xboxEnableKinect;
    bool xboxEnableKinectAutoTracking;
    bool xboxEnableSpeech;
    int wiiHio2Usage;
    int wiiLoadingScreenRectPlacement;
    ColorRGBAf wiiLoadingScreenBackground;
    int wiiLoadingScreenPeriod;
    std::string wiiLoadingScreenFileName;
    Rectf wiiLoadingScreenRect;
    int debugUnloadMode;
    // Not serialized: the page of a web-hosted player and its source value, empty here.
    std::string absoluteURL;
    std::string srcValue;
};

PlayerSettings& GetPlayerSettings();
// Null when the slot is empty.
PlayerSettings* GetPlayerSettingsPtr();

// Whether the device renders in linear colour space; the graphics set-up installs the answer.
void SetLinearColorSpaceSupportQuery(bool (*query)());

int RegisterClass_PlayerSettings();
