using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// A debug window that drives the account flow, the score service and the game server's login and
// logs their events; no scene of the game carries it. One score-service command runs at a time and leaves the list only
// when the service finishes it, so a refused or failed command runs again after the interval.
public class ServiceTestPanel : VariantBehaviour
{
    public const string ConfigureIdSetting = "ServiceTestPanel.ConfigureId";
    public const string DefaultConfigureId = "service-test";
    const string NoVariantTexts = "ServiceTestPanel: no text tables for variant {0} at {1}";
    const string EventLog = "ServiceTestPanel: {0} {1}";

    public string statusText = "";
    public bool busy;
    public List<GameCenterCommand> commands = new List<GameCenterCommand>();
    public float commandInterval = 3f;
    public float lastCommandTime;

    protected override void Start()
    {
        base.Start();
        GlobalEvents.LoggedIn += OnLoggedIn;
        GlobalEvents.ResultReceived += OnResultText;
        GlobalEvents.Closed += OnClosedSignal;
        GlobalEvents.SessionRefreshed += OnRefreshed;
        GameCenter.ResultStateChanged += OnResultState;
        GameCenter.ValueResult += OnValue;
        GameCenter.Table1Result += OnTable1;
        GameCenter.Table2Result += OnTable2;
        GameCenter.NumberResult += OnNumber;
        GameCenter.Table3Result += OnTable3;
        GameCenter.Table4Result += OnTable4;
        GameCenter.EntryResult += OnEntry;
        GameCenter.PairResult += OnPair;
        new GameCenterConfigureCommand(GameSettings.Get(ConfigureIdSetting, DefaultConfigureId)).Execute();
    }

    void OnDestroy()
    {
        GlobalEvents.LoggedIn -= OnLoggedIn;
        GlobalEvents.ResultReceived -= OnResultText;
        GlobalEvents.Closed -= OnClosedSignal;
        GlobalEvents.SessionRefreshed -= OnRefreshed;
        GameCenter.ResultStateChanged -= OnResultState;
        GameCenter.ValueResult -= OnValue;
        GameCenter.Table1Result -= OnTable1;
        GameCenter.Table2Result -= OnTable2;
        GameCenter.NumberResult -= OnNumber;
        GameCenter.Table3Result -= OnTable3;
        GameCenter.Table4Result -= OnTable4;
        GameCenter.EntryResult -= OnEntry;
        GameCenter.PairResult -= OnPair;
    }

    protected override void Update()
    {
        base.Update();
        AccountFlow flow = AccountFlow.GetInstance();
        GameCenter service = GameCenter.GetInstance();
        if ((flow != null && flow.IsEnabled()) || busy || commands.Count == 0 || (service != null && service.IsBusy()))
            return;
        float now = Time.time;
        if (now - lastCommandTime < commandInterval)
            return;
        lastCommandTime = now;
        busy = true;
        commands[0].Execute();
    }

    public override bool ApplyVariant(int variant)
    {
        TextTables tables = FindVariantTexts(variant, NoVariantTexts);
        return tables != null && ApplyFrom(tables, variant);
    }

    public override bool ApplyFrom(VornaEngine.Object from, int variant)
    {
        TextTables tables = from as TextTables;
        if (tables != null)
            tables.FindTable(VariantNames.ToName(variant));
        return tables != null;
    }

    static void Log(string what, object argument)
    {
        Debug.Log(string.Format(CultureInfo.InvariantCulture, EventLog, what, argument));
    }

    void OnResultState(GameCenter.ResultState state)
    {
        switch (state)
        {
            case GameCenter.ResultState.NotLoggedIn:
                statusText = "Not logged in";
                AccountFlow flow = AccountFlow.GetInstance();
                if (flow != null)
                    flow.ResetPanel();
                Log("result state", state);
                busy = false;
                break;
            case GameCenter.ResultState.Busy:
                statusText = "Service busy, trying again";
                Log("result state", state);
                busy = false;
                break;
            case GameCenter.ResultState.NetworkError:
                statusText = "Network error";
                Log("result state", state);
                busy = false;
                break;
            case GameCenter.ResultState.Finished:
                Log("command finished", state);
                busy = false;
                lastCommandTime = Time.time - commandInterval;
                if (commands.Count > 0)
                    commands.RemoveAt(0);
                break;
            default:
                Log("unknown result state", (int)state);
                break;
        }
    }

    void OnLoggedIn(Language.LangType value)
    {
        statusText = "Logged in";
        Log("logged in", (int)value);
        GameConnection connection = GameConnection.Instance;
        if (connection != null)
            connection.Login((int)value);
    }

    void OnResultText(string text) { Log("result", text); }
    void OnClosedSignal() { Log("closed", ""); }
    void OnRefreshed(bool ok) { Log("session refreshed", ok); }
    void OnValue(bool ok, float value) { Log("value", ok + " " + value.ToString(CultureInfo.InvariantCulture)); }
    void OnNumber(string key, bool ok, int value) { Log("number", key + " " + ok + " " + value); }
    void OnEntry(bool ok, int value) { Log("entry", ok + " " + value); }
    void OnPair(bool ok, int first, int second) { Log("pair", ok + " " + first + " " + second); }

    void OnTable1(bool ok)
    {
        Log("table 1", ok);
        LogEntries(GameCenter.GetInstance().Table1);
    }

    void OnTable2(bool ok)
    {
        Log("table 2", ok);
        foreach (KeyValuePair<string, float> pair in GameCenter.GetInstance().Table2)
            Log(pair.Key, pair.Value.ToString(CultureInfo.InvariantCulture));
    }

    void OnTable3(bool ok)
    {
        Log("table 3", ok);
        LogEntries(GameCenter.GetInstance().Table3);
    }

    void OnTable4(string key, bool ok)
    {
        Log("table 4 " + key, ok);
        foreach (KeyValuePair<string, long> pair in GameCenter.GetInstance().Table4)
            Log(pair.Key, pair.Value.ToString(CultureInfo.InvariantCulture));
    }

    static void LogEntries(Dictionary<string, GameCenterEntry> table)
    {
        foreach (KeyValuePair<string, GameCenterEntry> pair in table)
            Log(pair.Key, pair.Value.first + " " + pair.Value.second);
    }

    void OnGUI()
    {
        AccountFlow flow = AccountFlow.GetInstance();
        if (GUI.Button(new Rect(10, 10, 150, 30), "Auto login") && flow != null)
            flow.AutoLogin();
        if (GUI.Button(new Rect(170, 10, 150, 30), "Reset panel") && flow != null)
            flow.ResetPanel();
        float y = 50;
        if (GUI.Button(new Rect(10, y, 150, 30), "Post value"))
            commands.Add(new GameCenterPostValueCommand("score", 12.5f));
        if (GUI.Button(new Rect(170, y, 150, 30), "Fetch table 1"))
            commands.Add(new GameCenterFetchTable1Command());
        y += 40;
        if (GUI.Button(new Rect(10, y, 150, 30), "Fetch table 2"))
            commands.Add(new GameCenterFetchTable2Command());
        if (GUI.Button(new Rect(170, y, 150, 30), "Post entry"))
            commands.Add(new GameCenterPostEntryCommand("entry", 3));
        y += 40;
        if (GUI.Button(new Rect(10, y, 150, 30), "Fetch pair"))
            commands.Add(new GameCenterFetchPairCommand());
        if (GUI.Button(new Rect(170, y, 150, 30), "Fetch table 3"))
            commands.Add(new GameCenterFetchTable3Command());
        y += 40;
        if (GUI.Button(new Rect(10, y, 150, 30), "Fetch table 4"))
            commands.Add(new GameCenterFetchTable4Command("weekly"));
        if (GUI.Button(new Rect(170, y, 150, 30), "Post number"))
            commands.Add(new GameCenterPostNumberCommand("level", 7));
        GUI.Label(new Rect(10, y + 40, 310, 30), statusText);
    }
}
