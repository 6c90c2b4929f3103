using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// A menu screen that hears the platform's messages while it is up (the native message receiver's
// table messages; its three text messages mean nothing here) and has their rewards granted.
public abstract class GUIPlatformMessageStateHandler : GUIListeningStateHandler, INativeMessageHandler
{
    public const string StatusKey = "status";
    public const string SuccessValue = "success";
    public const string RewardKey = "reward";
    public const string UnconfirmedLog = "Platform message: the store holds no completed, paid purchase of \"{0}\"; nothing granted";

    protected override void Subscribe(bool on)
    {
        if (on)
            NativeMessageReceiver.GetInstance().SetHandler(this);
        else
            NativeMessageReceiver.RemoveHandler(this);
    }

    public void OnTable(Dictionary<string, string> message)
    {
        OnPlatformMessage(message);
    }

    public void OnText1(string text)
    {
    }

    public void OnText2(string text)
    {
    }

    public void OnText3(string text)
    {
    }

    public abstract void OnPlatformMessage(Dictionary<string, string> message);

    public abstract void OnMessageRewardGranted(bool ok);

    // Whether a widget event belongs to the screen's panel.
    protected static bool IsFor(GUIPanel panel, GUIWidget widget, string panelName)
    {
        return panel != null && widget != null && panel.name == panelName;
    }

    // The back widget's way: the menu's home screen.
    protected void ShowHome()
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        if (root != null)
            root.SetChild(GetOrAddHandler<GUIHomeStateHandler>(gameObject), null);
    }

    // The reward of a message that reports success offline, when the store confirms its purchase;
    // null otherwise (an unconfirmed one is logged).
    public static string ConfirmedReward(Dictionary<string, string> message)
    {
        string status, reward;
        if (message == null || GameAssets.UseServer || !message.TryGetValue(StatusKey, out status) || status != SuccessValue
            || !message.TryGetValue(RewardKey, out reward))
            return null;
        if (StoreStandIn.ConfirmsPurchase(reward))
            return reward;
        Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, UnconfirmedLog, reward));
        return null;
    }

    // False when the message grants nothing; the answer comes to OnMessageRewardGranted.
    protected bool GrantReward(Dictionary<string, string> message)
    {
        string reward = ConfirmedReward(message);
        if (reward == null || GameDataManager.Instance == null)
            return false;
        GameService.GetInstance().GrantRewardMessage(reward, OnMessageRewardGranted);
        return true;
    }
}
