#pragma once

#include <memory>

#include "Platform/GameKit/GameKit.h"

// The service's leaderboard screen; the wrapper lives while it shows.
class LeaderboardWrapper : public GKLeaderboardViewControllerDelegate
{
public:
    void showLeaderboardUI();
    void leaderboardViewControllerDidFinish(GKLeaderboardViewController& controller) override;

private:
    std::unique_ptr<GKLeaderboardViewController> m_Controller;
};
