#pragma once

#include <memory>
#include <string>

#include "Platform/GameKit/GameKit.h"

// Achievement requests, and the service's achievements screen (the wrapper lives while it shows).
class AchievementWrapper : public GKAchievementViewControllerDelegate
{
public:
    static void loadAchievements();
    static void loadAchievementDescriptions();
    static void reportProgress(double percent, const std::string& identifier);

    void showAchievementsUI();
    void achievementViewControllerDidFinish(GKAchievementViewController& controller) override;

private:
    std::unique_ptr<GKAchievementViewController> m_Controller;
};
