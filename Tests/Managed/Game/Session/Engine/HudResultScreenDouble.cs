using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;

// The HUD's result screen, recording what it is told and keeping the callbacks it is given.
public class HudResultScreenDouble : MonoBehaviour, IHudResultScreen, IHudResultFlow
{
    public readonly List<string> Calls = new List<string>();
    public Action Callback;
    public Action RetryPay;
    public Action Shown;
    public Action First;
    public Action Second;
    public LoadoutSlot Prize;

    public void Show(GameHUD hud, bool won, IList partyRecords, object supporter, int a, int b, int c, Action shown)
    {
        Shown = shown;
        Calls.Add("show " + won + " " + a + " " + b + " " + c);
    }

    public void ShowDialog(string text, Action first, Action second)
    {
        First = first;
        Second = second;
        Calls.Add(second != null ? "dialog two" : "dialog one");
    }

    public void ShowNotice(string text) { Calls.Add("notice"); }
    public void ShowReward(LoadoutSlot reward) { Calls.Add("reward"); }
    public void Refresh() { Calls.Add("refresh"); }
    public void Finish() { Calls.Add("finish"); }
    public void SetCallback(Action callback) { Callback = callback; Calls.Add("callback"); }
    public void OfferRetry(bool on, Action pay) { RetryPay = pay; Calls.Add("retry " + on); }
    public void ShowSecondRoulette() { Calls.Add("roulette"); }
    public void DecideSecondPrize(LoadoutSlot prize) { Prize = prize; Calls.Add("prize " + (prize != null)); }
}
