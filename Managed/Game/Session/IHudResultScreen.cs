using System;
using System.Collections;

// The victory and defeat screen the battle HUD shows when the battle is over.
public interface IHudResultScreen
{
    void Show(GameHUD hud, bool won, IList partyRecords, object supporter, int rewardA, int rewardB, int rewardC,
              Action shown);
    // One reward record shown as the stage's prize.
    void ShowReward(LoadoutSlot reward);
    void SetCompletion(Action completion);
    // The player's status shown anew after the rewards were applied.
    void Refresh();
    // The paid retry offer on or off, with what a confirmed payment runs.
    void SetRetryOffer(bool on, Action pay);
    void ShowDialog(string text, Action pressed);
    void ShowNotice(string text);
    // Only leaving is left: the close button.
    void Finish();
}
