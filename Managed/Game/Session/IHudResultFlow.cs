using System;

// What the battle HUD asks of its result screen once it is shown: dialogs over it, the reward it
// shows, the paid retry's offer and roulette, and the callback its next step calls.
public interface IHudResultFlow
{
    // A dialog with the text: two buttons when second is set, else one that calls first.
    void ShowDialog(string text, Action first, Action second);
    void ShowNotice(string text);
    void ShowReward(LoadoutSlot reward);
    void Refresh();
    void Finish();
    void SetCallback(Action callback);
    void OfferRetry(bool on, Action pay);
    void ShowSecondRoulette();
    // The paid retry's prize; null when it failed or there is none.
    void DecideSecondPrize(LoadoutSlot prize);
}
