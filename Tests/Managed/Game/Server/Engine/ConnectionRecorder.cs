using System;
using System.Collections.Generic;
using VornaEngine;

// A connection for one case: the settings and account it runs under, the events it raised and
// the lines it logged, in order. Dispose puts everything back.
public sealed class ConnectionRecorder : IDisposable
{
    public readonly List<string> Events = new List<string>();
    // Every warning and error line, its type first.
    public readonly List<string> Lines = new List<string>();
    public readonly GameConnection Connection;
    public Action<bool, string> OnLoginDone;
    public Action<GameConnection.ResultState> OnStateChanged;
    readonly GameConnection.StateChangedHandler stateChanged;
    readonly GameConnection.LoginDoneHandler loginDone;
    readonly GameConnection.CheckSessionDoneHandler checkSessionDone;
    readonly GameConnection.SaveFormationDoneHandler saveFormationDone;
    readonly GameConnection.UseItemOnCharacterDoneHandler useItemDone;
    readonly GameConnection.UseItemOnSupporterDoneHandler useSupporterItemDone;
    readonly GameConnection.EnterStageDoneHandler enterStageDone;
    readonly LogCallback logged;
    readonly string savedKey = GameAssets.ServerPublicKey;
    readonly string savedTestAddress = GameAssets.TestServerAddress;
    readonly string[] savedAddresses = GameAssets.ServerAddressTable;
    readonly int savedChannel = GameAssets.ChannelIndex;

    public ConnectionRecorder(bool clientInfo = true, bool debug = false, int channel = 0)
    {
        GameAssets.ServerPublicKey = GameServerPeer.PublicKey;
        GameAssets.DebugMode = debug;
        GameAssets.ChannelIndex = channel;
        GameAssets.ConnectionSwitch1 = false;
        ServerSettings.TestAccountId = null;
        GameAssets.TestServerAddress = GameServerPeer.Url;
        GameAssets.ServerAddressTable = new string[14];
        GameAssets.ServerAddressTable[0] = GameServerPeer.Url;
        ServerSettings.RequestDeadlineSeconds = 30f;
        AccountSettings.AccountName = "acct";
        AccountSettings.Token = "tok";
        AccountSettings.Expiry = AccountSettings.NowSeconds() + 3600;
        GameServerPeer.Reset();
        stateChanged = state =>
        {
            Events.Add("StateChanged(" + (int)state + ")");
            if (OnStateChanged != null)
                OnStateChanged(state);
        };
        loginDone = (success, message, parts) =>
        {
            Events.Add("LoginDone(" + success + "," + Show(message) + "," + (parts == null ? "null" : "parts") + ")");
            if (OnLoginDone != null)
                OnLoginDone(success, message);
        };
        checkSessionDone = (success, message) => Events.Add("CheckSessionDone(" + success + "," + Show(message) + ")");
        saveFormationDone = (success, a, b, c) => Events.Add("SaveFormationDone(" + success + "," + a + "," + b + "," + c + ")");
        useItemDone = (success, id, flag, item, record) => Events.Add("UseItemOnCharacterDone(" + success + "," + id + "," + flag + "," + item + ")");
        useSupporterItemDone = (success, id, flag, item, record) => Events.Add("UseItemOnSupporterDone(" + success + "," + id + ")");
        enterStageDone = (success, stage, run, record) => Events.Add("EnterStageDone(" + success + "," + stage + ")");
        logged = (text, stack, type) =>
        {
            if (text.StartsWith("game server:", StringComparison.Ordinal))
                Events.Add("log " + text);
            if (type == LogType.Warning || type == LogType.Error)
                Lines.Add(type + " " + text);
        };
        GameConnection.StateChanged += stateChanged;
        GameConnection.LoginDone += loginDone;
        GameConnection.CheckSessionDone += checkSessionDone;
        GameConnection.SaveFormationDone += saveFormationDone;
        GameConnection.UseItemOnCharacterDone += useItemDone;
        GameConnection.UseItemOnSupporterDone += useSupporterItemDone;
        GameConnection.EnterStageDone += enterStageDone;
        Application.RegisterLogCallback(logged);
        Connection = new GameObject("GameConnection").AddComponent<GameConnection>();
        if (clientInfo)
            Connection.SetClientInfo("tag+/=", 1);
    }

    static string Show(string text)
    {
        return text == null ? "null" : "'" + text + "'";
    }

    public string Joined
    {
        get { return string.Join(" ", Events.ToArray()); }
    }

    // One frame a step until the connection is idle again (at most about ten seconds).
    public IEnumerable<object> UntilIdle()
    {
        for (int frames = 0; Connection.IsBusy; frames++)
        {
            if (frames > 1200)
                throw new TimeoutException("the request did not end");
            yield return null;
        }
    }

    public void Dispose()
    {
        GameConnection.StateChanged -= stateChanged;
        GameConnection.LoginDone -= loginDone;
        GameConnection.CheckSessionDone -= checkSessionDone;
        GameConnection.SaveFormationDone -= saveFormationDone;
        GameConnection.UseItemOnCharacterDone -= useItemDone;
        GameConnection.UseItemOnSupporterDone -= useSupporterItemDone;
        GameConnection.EnterStageDone -= enterStageDone;
        Application.RegisterLogCallback(null);
        GameClock.Source = null;
        GameAssets.ConnectionSwitch1 = false;
        GameAssets.DebugMode = false;
        GameAssets.ServerPublicKey = savedKey;
        GameAssets.TestServerAddress = savedTestAddress;
        GameAssets.ServerAddressTable = savedAddresses;
        GameAssets.ChannelIndex = savedChannel;
        ServerSettings.TestAccountId = null;
        ServerSettings.FurtherTestAccountIds = new string[0];
        ServerSettings.TestPlatformText = null;
        ServerSettings.AccountPlatformText = null;
        ServerSettings.RequestDeadlineSeconds = 30f;
        if (GameConnection.Instance != null)
            VornaEngine.Object.DestroyImmediate(GameConnection.Instance.gameObject);
        if (Connection != null)
            VornaEngine.Object.DestroyImmediate(Connection.gameObject);
    }
}
