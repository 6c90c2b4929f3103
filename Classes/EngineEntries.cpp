#include "Classes/EngineEntries.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Classes/MemoryReport.h"
#include "Classes/QuitSignals.h"
#include "Classes/MoviePlayback.h"
#include "Classes/ScreenCapture.h"
#include "Classes/ShellState.h"
#include "Classes/EAGLView.h"
#include "Classes/ShellWindow.h"
#include "Classes/TestHooks.h"
#include "Platform/EAGL/EAGLContext.h"
#include "Platform/MediaPlayer/MPMoviePlayerController.h"
#include "Platform/System/SystemFolders.h"
#include "PlatformDependent/CommonWebPlugin/VornaWebStream.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenter.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterCallbacks.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterState.h"
#include "PlatformDependent/iPhonePlayer/Input/KeyboardDelegate.h"
#include "PlatformDependent/iPhonePlayer/OpenURL.h"
#include "PlatformDependent/iPhonePlayer/PlayerSettingsFile.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "PlatformDependent/iPhonePlayer/WebCamTexture/WebCamTexture.h"
#include "PlatformDependent/iPhonePlayer/Ads/iPhoneAds.h"
#include "PlatformDependent/iPhonePlayer/Video/iPhoneVideo.h"
#include "PlatformDependent/iPhonePlayer/WWW/iPhoneWWW.h"
#include "Platform/UIKit/NativeWindow.h"
#include "PlatformDependent/iPhonePlayer/Input/iPhoneInputImpl.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationManager.h"
#include "Runtime/Camera/RenderLayers/Flare.h"
#include "Runtime/Camera/RenderLayers/HaloManager.h"
#include "Runtime/Camera/RenderLayers/GUILayer.h"
#include "Runtime/Camera/RenderLayers/RenderLayerClasses.h"
#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioSetup.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Camera/CameraSetup.h"
#include "Runtime/Camera/Lighting/LightingClasses.h"
#include "Runtime/Graphics/ParticleSystem/Renderer/ParticleRendererClasses.h"
#include "Runtime/Filters/Particles/LegacyParticleClasses.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemClasses.h"
#include "Runtime/NavMesh/NavMeshClasses.h"
#include "Runtime/PlayerPrefs/PlayerPrefs.h"
#include "Runtime/Terrain/TerrainClasses.h"
#include "Runtime/Dynamics/PhysicsClasses.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/ScriptBindings/CollisionConversion.h"
#include "Runtime/ScriptBindings/ControllerHitConversion.h"
#include "Runtime/Camera/RenderLoops/LightRenderLoops.h"
#include "Runtime/ScriptBindings/EngineServiceHooks.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Filters/Misc/TextMesh.h"
#include "Runtime/Camera/Renderers/RendererRegistration.h"
#include "Runtime/Camera/Renderers/Misc/MiscRendererClasses.h"
#include "Runtime/Graphics/Procedural/ProceduralClasses.h"
#include "Runtime/GfxDevice/opengles/GfxDeviceGLES.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GUI/GUISetup.h"
#include "Runtime/Graphics/BaseVideoTexture.h"
#include "Runtime/Graphics/CubemapTexture.h"
#include "Runtime/Graphics/ImageConversion/ImageConversion.h"
#include "Runtime/Graphics/Texture3D.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Math/ColorSpace.h"
#include "Runtime/Math/Random.h"
#include "Runtime/AssetBundles/AssetBundle.h"
#include "Runtime/Export/ApplicationHooks.h"
#include "Runtime/Misc/BuiltinResourceManager.h"
#include "Runtime/Graphics/CaptureScreenshot/CaptureScreenshot.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/PreloadManager.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Misc/ClassLibraryLists.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Network/MasterServerInterface.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkView.h"
#include "Runtime/Shaders/GrabTextures.h"
#include "Runtime/Shaders/Assets/ShaderAssets.h"
#include "Runtime/Shaders/ShaderSystem.h"
#include "Runtime/Terrain/Drawing/Tree.h"
#include "Runtime/Terrain/Drawing/WindZone.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/PathNameUtility.h"

namespace
{
PlayerStartupSettings s_Settings;
bool s_EngineReady = false;
int s_FrameCount = 0;

// The reason line goes before the system's own message; the shell goes before the process's
// static objects do.
[[noreturn]] void FailStartup(const char* message, const std::string& reason = std::string())
{
    fflush(stdout);
    if (!reason.empty())
        fprintf(stderr, "vorna-player: cannot start: %s\n", reason.c_str());
    ConsolePrintf("%s", message);
    fflush(stdout);
    DestroyShell();
    std::exit(1);
}

// What keeps a folder of the bundle from being used, or empty.
std::string FolderProblem(const std::string& path, const std::string& what)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return errno == ENOENT ? what + " " + path + " does not exist"
                               : what + " " + path + " cannot be reached (" + std::strerror(errno) + ")";
    if (!S_ISDIR(info.st_mode))
        return what + " " + path + " is not a folder";
    if (access(path.c_str(), R_OK | X_OK) != 0)
        return what + " " + path + " cannot be read (" + std::strerror(errno) + ")";
    return std::string();
}

std::string BundleProblem(const std::string& bundle, const std::string& dataPath, const std::string& managedPath)
{
    if (bundle.empty())
        return "no bundle folder (give one with --bundle)";
    std::string problem = FolderProblem(bundle, "the bundle folder");
    if (problem.empty())
        problem = FolderProblem(dataPath, "the bundle's Data folder");
    if (problem.empty())
        problem = FolderProblem(managedPath, "the folder of the script assemblies");
    return problem;
}

std::string s_ShellBundlePath;

void ApplyPlayerSettingsFile()
{
    const PlayerSettingsFile settings = PlayerSettingsFile::Read(PlayerSettingsFile::DefaultPath());
    for (const std::string& problem : settings.problems)
        WarningString(problem);
    NetworkManager::SetPinnedServerKey(settings.pinnedServerKey);
    if (settings.imagePixelLimit != 0)
        SetImagePixelLimit(settings.imagePixelLimit);
    if (settings.downloadByteLimit != 0)
        iPhoneWWW::SetMaxBodySize(static_cast<size_t>(std::min<uint64_t>(settings.downloadByteLimit, ConnectionDelegate::kMaxBodySize)));
    if (!settings.trustedCertificatesFile.empty())
    {
        // Downloads, the game's server and https movies trust the same certificates.
        NSURLConnectionSetTrustedCertificatesFile(settings.trustedCertificatesFile);
        SetMovieCertificateFile(settings.trustedCertificatesFile);
    }
}

void InitApplication(const char* bundlePath)
{
    const std::string bundle = bundlePath ? bundlePath : "";
    s_ShellBundlePath = bundle;
    const std::string dataPath = AppendPathName(bundle, "Data");
    const std::string managedPath = AppendPathName(dataPath, "Managed");

    // A bundle without its managed folder has no engine API to run scripts with.
    const std::string problem = BundleProblem(bundle, dataPath, managedPath);
    if (!problem.empty())
        FailStartup("   mono intialization failed\n", problem);
    // The data folder, the file confinement and the scripts' data path follow the bundle played.
    SetBundlePath(bundle);
    ApplyPlayerSettingsFile();
    if (!InitializeScriptRuntime(std::vector<std::string>(1, managedPath), managedPath))
        FailStartup("   mono intialization failed\n", "the script runtime does not start with " + managedPath);

    if (!PlayerInitEngineNoGraphics(dataPath, bundle))
        FailStartup("   engine intialization failed\n");

    // The engine's start-up has made the screen manager.
    ScreenManager& screen = GetScreenManager();
    if (const PlayerSettings* settings = GetPlayerSettingsPtr())
    {
        static const int kMaskBits[] = {1, 2, 8, 4};
        for (int i = 0; i < 4; ++i)
            screen.SetAllowedOrientation(kMaskBits[i], settings->GetAutoRotationAllowed(i));
        screen.SetRequestedOrientation(RequestedOrientationForDefault(settings->defaultScreenOrientation));
    }

    if (!InitializeGfxDevice())
        FailStartup("   gfx device intialization failed\n");
    if (!PlayerInitEngineGraphics())
        FailStartup("   gfx intialization failed\n");
    const std::string resourceProblem = GetBuiltinResourceManager().CheckRequiredResources();
    if (!resourceProblem.empty())
        FailStartup("   built-in resources could not be loaded\n", resourceProblem);
    if (GetGyroscopeAtStart())
        EnableGyroscope();
    InitInput();
    SetWindowKeyHandler([](int key, bool down) {
        if (InputManager* input = GetInputManagerPtr())
            input->SetKeyState(key, down);
    });
}

void StartFirstLevel()
{
    LoadFirstLevel();
    if (IsGfxDevice())
        GetGfxDevice().BeginFrameStats();
    s_EngineReady = true;
}

void QuitPlayer()
{
    bool captured = true;
    if (!s_Settings.capturePath.empty())
        captured = CaptureScreenToPNG(s_Settings.capturePath);
    // So is a run of counted frames in which a file could not be loaded.
    const bool loadFailed = s_Settings.quitAfterFrames > 0 && HasLoadFailure();
    if (s_Settings.memoryReport)
        printf("%s", BuildMemoryReport().c_str());
    PlayerShutdown();
    fflush(stdout);
    fflush(stderr);
    // A capture that was asked for and not written is a failed run.
    std::exit(captured && !loadFailed ? 0 : 1);
}

void LoopStep()
{
    if (QuitSignalReceived() != 0)
        QuitPlayer();
    if (GetPlayerPause() != 0)
    {
        // A movie's frames are the player's frames too: a counted run may end on one.
        if (PlayMovieFrame() && ++s_FrameCount == s_Settings.quitAfterFrames)
            QuitPlayer();
        return;
    }
    PlayerLoop();
    ++s_FrameCount;
    InputManager* input = GetInputManagerPtr();
    if (!input)
        return;
    if (s_Settings.quitAfterFrames > 0 && s_FrameCount >= s_Settings.quitAfterFrames)
        input->SetQuitRequested(true);
    if (input->GetQuitRequested())
        QuitPlayer();
}

void ProcessInput()
{
    if (GetPlayerPause() != 0)
        return;
    ReadMotion();
    AdvanceTouchPhases();
}

void SetPaused(bool paused)
{
    SetPlayerPause(paused ? 2 : 0);
    SyncPlayerPrefs();
}

// Both ends of the process come through here: the quit request and the application's terminate.
void Shutdown()
{
    PlayerCleanup(true, true);
    // The device with its GL objects, the surface and the context go before the process's static
    // objects do.
    if (EAGLContext* context = GetShellState().context.get())
    {
        EAGLContextScope scope(context);
        DestroyGfxDevice();
    }
    DestroyGfxDevice();
    DestroyShell();
}

int DesiredMSAASamples(int fallback)
{
    const QualitySettings* quality = GetQualitySettingsPtr();
    if (!s_EngineReady || !quality)
        return fallback;
    return ClampMSAASamples(quality->GetCurrent().antiAliasing);
}

// A player setting, or the shell's default while there are no player settings.
template<typename T, T PlayerSettings::*Field, int Default>
T PlayerSetting()
{
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings ? settings->*Field : T(Default);
}

int DesiredColorSpace()
{
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings ? settings->GetDesiredColorSpace() : int(kGammaColorSpace);
}

bool RendersInLinearSpace()
{
    return GetActiveColorSpace() == kLinearColorSpace;
}

// A call on the global device, when there is one.
template<typename Result, Result (GfxDevice::*Call)()>
void OnDevice()
{
    if (IsGfxDevice())
        (GetGfxDevice().*Call)();
}

bool IsDeviceValid()
{
    return !IsGfxDevice() || GetGfxDevice().IsValidState();
}

// A quality change of anti-aliasing or vertical sync: the same resolution again, rebuilding the
// display surface at the end of the frame.
void RequestCurrentResolutionAgain()
{
    ScreenManager* screen = GetScreenManagerPtr();
    if (screen)
        screen->RequestResolution(screen->GetWidth(), screen->GetHeight(), screen->IsFullscreen(),
                                  screen->GetCurrentResolution().refreshRate);
}

void FillGfxDeviceLoopHooks(PlayerLoopHooks& hooks)
{
    hooks.presentFrame = OnDevice<void, &GfxDevice::PresentFrame>;
    hooks.resetDeviceFrameStats = OnDevice<void, &GfxDevice::ResetFrameStats>;
    hooks.beginFrame = OnDevice<void, &GfxDevice::BeginFrame>;
    hooks.endFrame = OnDevice<void, &GfxDevice::EndFrame>;
    hooks.isDeviceValid = IsDeviceValid;
    hooks.handleInvalidState = OnDevice<bool, &GfxDevice::HandleInvalidState>;
}

// The loop may outlive the screen manager at clean-up: without one the screen is 0 x 0.
int LoopScreenWidth()
{
    return GetScreenManagerPtr() ? GetScreenManager().GetWidth() : 0;
}
int LoopScreenHeight()
{
    return GetScreenManagerPtr() ? GetScreenManager().GetHeight() : 0;
}
void LoopSetCursorInside(bool inside)
{
    if (GetScreenManagerPtr())
        GetScreenManager().SetCursorInsideWindow(inside);
}
void LoopUpdatePendingResolution()
{
    if (GetScreenManagerPtr())
        GetScreenManager().UpdatePendingResolution();
}
}

void FillScreenManagerLoopHooks(PlayerLoopHooks& hooks)
{
    hooks.getScreenWidth = LoopScreenWidth;
    hooks.getScreenHeight = LoopScreenHeight;
    hooks.setCursorInsideWindow = LoopSetCursorInside;
    hooks.updatePendingResolution = LoopUpdatePendingResolution;
}

int RequestedOrientationForDefault(int defaultScreenOrientation)
{
    static const int kRequested[] = {1, 2, 4, 3, kAutoRotation};
    return defaultScreenOrientation >= 0 && defaultScreenOrientation <= 4 ? kRequested[defaultScreenOrientation] : 0;
}

int ClampMSAASamples(int antiAliasing)
{
    return std::min(std::max(antiAliasing, 0), 4);
}

int GetPlayerFrameCount()
{
    return s_FrameCount;
}

GfxDevice* CreatePlatformGfxDevice()
{
    ShellState& shell = GetShellState();
    // The window's context creation takes a context that is already there.
    if (s_Settings.glesAPI != 0 && !shell.context)
    {
        shell.context = EAGLContext::initWithAPI(EAGLRenderingAPI(s_Settings.glesAPI));
        if (!shell.context)
            return nullptr;
    }
    UIWindow* window = nullptr;
    int width = 0, height = 0, api = 0;
    if (!CreateWindowAndContext(&window, &width, &height, &api))
        return nullptr;
    GetScreenManager().SetScreenSizeDirect(width, height);
    if (ScreenManagerHooks& hooks = GetScreenManagerHooks(); hooks.setWindowRect)
        hooks.setWindowRect(0.0f, 0.0f, float(width), float(height));
    if (api == 1)
        return CreateGfxDeviceGLES();
    if (api == 2)
        return CreateGfxDeviceGLES20();
    return nullptr;
}

void InstallPlayerEntryPoints(const PlayerStartupSettings& settings)
{
    RegisterListedClassLibraries();
    SetTextMeshRendererHook([](Vorna::Component* renderer, Mesh* mesh) { static_cast<MeshRenderer*>(renderer)->SetSharedMesh(mesh); });
    InstallAudioHooks();
    if (!settings.audioWavPath.empty())
        AudioKit::SetDefaultOutput(AudioKit::kOutputWavWriter, settings.audioWavPath.c_str());
    LevelIntegrationHooks levelHooks = GetLevelIntegrationHooks();
    levelHooks.uploadQueuedTextures = &Texture2D::IntegrateLoadedTextures;
    SetLevelIntegrationHooks(levelHooks);
    InstallLightingHooks();
    InstallTerrainNavMeshHooks();
    SetAudioRigidbodyVelocityFunction(&GetRigidbodyVelocity);
    InstallParticleSystemHooks();
    InstallParticleRendererHooks();
    InstallLegacyParticleHooks();
    InstallVornaWebStreamHooks();
    GetPlayerLoopHooks().updateWebStreams = &VornaWebStream::UpdateAll;
    GetPlayerLoopHooks().updateVideoTextures = &BaseVideoTexture::UpdateAll;
    GetPlayerLoopHooks().deliverQueuedGameCenterResult = &DeliverGameCenterCallback;
    SetGameCenterRootViewControllerHook(&GetShellRootViewController);
    GetPlayerLoopHooks().animationUpdate = &UpdateAnimationManager;
    SetAdPresentationHooks(AdPresentationHooks{ []() -> UIView* { return GetShellGLView(); }, &GetShellRootViewController });
    SetMoviePlayerHooks(MoviePlayerHooks{ &SetPlayerPause, []() -> UIView* { return GetShellGLView(); }, &GetShellRootViewController,
                                          &CloseKeyboardIfOpen, [] { return s_ShellBundlePath; }, &EngineRealClock });
    InstallMoviePlayback();
    s_Settings = settings;
    s_EngineReady = false;
    s_FrameCount = 0;

    ResetPlayerEntryPoints();
    PlayerEntryPoints& entries = GetPlayerEntryPoints();
    entries.playerInitApplication = InitApplication;
    entries.playerStartFirstLevel = StartFirstLevel;
    entries.playerLoopStep = LoopStep;
    entries.playerProcessInput = ProcessInput;
    entries.playerSetPaused = SetPaused;
    entries.playerShutdown = Shutdown;
    entries.gfxFinishRendering = OnDevice<void, &GfxDevice::FinishRendering>;
    entries.getDesiredMSAASamples = DesiredMSAASamples;
    entries.getAccelerometerFrequency = PlayerSetting<int, &PlayerSettings::accelerometerFrequency, 0>;
    entries.getActivityIndicatorStyle = PlayerSetting<int, &PlayerSettings::iosShowActivityIndicatorOnLoading, -1>;
    entries.usesOSAutorotation = PlayerSetting<bool, &PlayerSettings::useOSAutorotation, true>;
    entries.uses32BitDisplayBuffer = PlayerSetting<bool, &PlayerSettings::use32BitDisplayBuffer, true>;
    entries.getTargetResolution = PlayerSetting<int, &PlayerSettings::targetResolution, 0>;
    entries.isScreenshotPending = IsScreenshotRequested;
    entries.capturePendingScreenshot = CaptureScreenshotNow;
    InstallInputEntryPoints(entries);

    InstallEngineServiceHooks();
    InstallIPhoneWWW();
    InstallGameCenterHooks();
    GetApplicationHooks().openURL = OpenURL;
    if (settings.testHooks)
        InstallTestHooks();
    InstallGUIHooks();
    SetQueueMouseEventHook(QueueTouchMouseEvent);
    InstallCollisionConversion();
    InstallControllerHitConversion();
    FillScreenManagerLoopHooks(GetPlayerLoopHooks());
    FillGfxDeviceLoopHooks(GetPlayerLoopHooks());
    GfxDeviceSetupHooks gfxHooks = {};
    gfxHooks.createPlatformGfxDevice = CreatePlatformGfxDevice;
    gfxHooks.getDesiredColorSpace = DesiredColorSpace;
    SetGfxDeviceSetupHooks(gfxHooks);
    SetLinearColorSpaceSupportQuery(RendersInLinearSpace);
    GetQualitySettingsHooks().resetScreenResolution = RequestCurrentResolutionAgain;
    EngineSetupHooks& setup = GetEngineSetupHooks();
    setup.createScreenManager = CreateScreenManager;
    setup.finishRendering = OnDevice<void, &GfxDevice::FinishRendering>;
    setup.invalidateDeviceState = OnDevice<void, &GfxDevice::InvalidateState>;
    setup.reseedRandomGenerators = ReseedRandomGenerators;
    setup.resetInput = CloseKeyboardIfOpen;
    setup.pauseVideoTextures = &BaseVideoTexture::PauseAll;
    setup.stopVideoTextures = &BaseVideoTexture::StopAll;
    setup.cleanupPlatformInput = ShutdownInput;
    setup.initializeShaderSystem = InitShaderSystem;
    setup.cleanupShaderSystem = CleanupShaderSystem;
    setup.clearGrabPassTexture = ForgetGrabTextures;
    setup.waitForScreenshotThread = StopScreenshotWriter;
    InstallShaderAssetHooks();
    InstallBuiltinResourceHooks();
    InstallRendererHooks();
    InstallCameraHooks();
    GetScreenManagerHooks().setWindowRect = &SetRenderWindowRect;
    InstallGUILayerHooks();
    InstallFlareHooks();
    InstallHaloHooks();
    InstallLightRenderLoopHooks();
}
