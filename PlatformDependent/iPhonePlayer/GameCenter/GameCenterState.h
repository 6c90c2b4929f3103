#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "Runtime/Mono/MonoTypes.h"

class GKAchievement;
class UIViewController;

// The game service's state, made by the first call that needs it and kept to exit: whether the
// service is there, the local player's image, the achievement cache and the shared counters.
class GameCenterState
{
public:
    bool IsSupported() const { return m_Supported; }
    MonoDomain* GetScriptDomain() const { return m_Domain; }

    // The cached local-player image (an engine texture's instance ID; 0 for none).
    int GetLocalPlayerImage() const { return m_LocalPlayerImage; }
    void SetLocalPlayerImage(int instanceID) { m_LocalPlayerImage = instanceID; }

    bool GetShowCompletionBanner() const { return m_ShowCompletionBanner; }
    void SetShowCompletionBanner(bool show) { m_ShowCompletionBanner = show; }

    // Achievement identifier to the service's achievement; absent until the first load.
    typedef std::map<std::string, std::shared_ptr<GKAchievement>> AchievementCache;
    AchievementCache* GetAchievementCache() { return m_AchievementCache.get(); }
    void ReplaceAchievementCache() { m_AchievementCache.reset(new AchievementCache); }

    // Shared by every request of their kind.
    int photoCounter = 0;
    int imageCounter = 0;

    // Made once; prints the warning when the service is missing.
    static GameCenterState& Get();
    // Tests: the next Get makes the state again (the support check and warning included).
    static void ResetForTests();

private:
    GameCenterState();
    bool m_Supported;
    MonoDomain* m_Domain;
    int m_LocalPlayerImage = 0;
    bool m_ShowCompletionBanner = false;
    std::unique_ptr<AchievementCache> m_AchievementCache;
};

inline GameCenterState& GetGameCenterState()
{
    return GameCenterState::Get();
}

// OS version checks against the device's system version.
bool IsGameCenterOSAtLeast(const char* version);

// The shell's root view controller, which the service's screens are presented on; null without
// the hook.
void SetGameCenterRootViewControllerHook(UIViewController* (*hook)());
UIViewController* GetGameCenterRootViewController();
