using System;

// The result screen of the battle scenes as the HUD's result flow: dialogs and notices through its
// dialog stack, the paid retry as its second roulette (its spin confirmation pays), the prizes as
// the roulettes' results. The screen itself calls the HUD's rewards step.
public sealed class BattleResultScreenFlow : IHudResultFlow
{
    readonly BattleResultScreen screen;
    readonly IBattleHudData data;

    public BattleResultScreenFlow(BattleResultScreen screen, IBattleHudData data)
    {
        this.screen = screen;
        this.data = data;
    }

    public void ShowDialog(string text, Action first, Action second)
    {
        screen.PushMessage(second != null ? 2 : 1, text, first, second);
    }

    public void ShowNotice(string text)
    {
        screen.ShowMessage(3, text, null, null);
    }

    public void ShowReward(LoadoutSlot reward)
    {
        screen.SetFirstRouletteResult(reward);
    }

    public void Refresh()
    {
    }

    public void Finish()
    {
        screen.showCloseButton = true;
    }

    public void SetCallback(Action callback)
    {
    }

    public void OfferRetry(bool on, Action pay)
    {
        screen.SecondRoulettePaid = on;
        screen.onSpinConfirmed = pay;
        if (on && data != null)
            screen.SetSecondRouletteCost(data.RetryGoldPrice, data.RetryPremiumPrice);
    }

    public void ShowSecondRoulette()
    {
        screen.ShowSecondRoulette();
    }

    public void DecideSecondPrize(LoadoutSlot prize)
    {
        screen.SetSecondRouletteResult(prize);
    }
}
