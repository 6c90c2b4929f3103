using System;
using System.Collections;

// The victory and defeat screen the battle HUD shows when the battle is over.
public interface IHudResultScreen
{
    void Show(GameHUD hud, bool won, IList partyRecords, object supporter, int rewardA, int rewardB, int rewardC,
              Action shown);
}
