/*
 * Presents the leaderboard controller modally and deletes itself once it is dismissed, or at once
 * when there is no controller or root view. It must therefore be created with new and not used
 * after showLeaderboardUI returns.
 */
#include "PlatformDependent/iPhonePlayer/GameCenter/LeaderboardWrapper.h"

#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterState.h"

void LeaderboardWrapper::showLeaderboardUI()
{
    m_Controller = GKLeaderboardViewController::create();
    UIViewController* root = GetGameCenterRootViewController();
    if (!m_Controller || root == nullptr)
    {
        delete this;
        return;
    }
    m_Controller->setLeaderboardDelegate(this);
    root->presentModalViewController(m_Controller.get(), true);
}

void LeaderboardWrapper::leaderboardViewControllerDidFinish(GKLeaderboardViewController& controller)
{
    if (UIViewController* root = GetGameCenterRootViewController())
        root->dismissModalViewControllerAnimated(true);
    delete this;
}
