using System;
using System.Collections.Generic;
using VornaEngine;

// An account flow on a channel, talking to the fake server, with its notification object and a
// record of every event the hub raises.
public sealed class AccountRig : IDisposable
{
    public readonly GameObject events;
    public readonly GameObject holder;
    public readonly AccountFlow flow;
    public readonly List<int> loggedIn = new List<int>();
    public readonly List<string> results = new List<string>();
    public readonly List<bool> refreshed = new List<bool>();
    public readonly List<string> registerResults = new List<string>();
    public readonly List<string> serverTexts = new List<string>();
    public int registered;
    public int closed;

    public AccountRig(int channel)
    {
        FakeAccountServer.Reset();
        GameCenterKey.SetKey(FakeAccountServer.PublicKey);
        PlayerPrefs.DeleteAll();
        AccountSettings.Load();
        GameAssets.ChannelIndex = channel;
        events = new GameObject("Events");
        events.AddComponent<GlobalEvents>();
        holder = new GameObject("Account Flow");
        holder.active = false;
        flow = holder.AddComponent<AccountFlow>();
        flow.notificationObject = events;
        holder.active = true;
        flow.server.baseAddress = FakeAccountServer.BaseAddress;
        GlobalEvents.LoggedIn += OnLoggedIn;
        GlobalEvents.ResultReceived += OnResult;
        GlobalEvents.SessionRefreshed += OnRefreshed;
        GlobalEvents.RegisterResultReceived += OnRegisterResult;
        GlobalEvents.ServerTextReceived += OnServerText;
        GlobalEvents.Registered += OnRegistered;
        GlobalEvents.Closed += OnClosed;
    }

    void OnLoggedIn(Language.LangType value) { loggedIn.Add((int)value); }
    void OnResult(string text) { results.Add(text); }
    void OnRefreshed(bool ok) { refreshed.Add(ok); }
    void OnRegisterResult(string text) { registerResults.Add(text); }
    void OnServerText(string text) { serverTexts.Add(text); }
    void OnRegistered() { registered++; }
    void OnClosed() { closed++; }

    // The flow has nothing running and nothing pending.
    public bool Settled
    {
        get { return flow.IsIdle() && !flow.HasPendingChallenge(); }
    }

    public void Dispose()
    {
        GlobalEvents.LoggedIn -= OnLoggedIn;
        GlobalEvents.ResultReceived -= OnResult;
        GlobalEvents.SessionRefreshed -= OnRefreshed;
        GlobalEvents.RegisterResultReceived -= OnRegisterResult;
        GlobalEvents.ServerTextReceived -= OnServerText;
        GlobalEvents.Registered -= OnRegistered;
        GlobalEvents.Closed -= OnClosed;
        VornaEngine.Object.DestroyImmediate(holder);
        VornaEngine.Object.DestroyImmediate(events);
        GameAssets.ChannelIndex = 0;
        PlayerPrefs.DeleteAll();
        AccountSettings.Load();
    }
}
