using System;
using System.Collections.Generic;
using VornaEngine;

// A developer panel that drives the game-server connection and the account start-up without the
// game's screens: a queue of its own, three buttons and a status line; a login is applied to the
// game data as the mediator applies it, each step logged. It runs only with the debug switch on.
public class RequestTestPanel : MonoBehaviour
{
    public const string AddressSetting = "RequestTestPanel.Address";
    public const string DefaultAddress = "127.0.0.1";
    const string LogFormat = "RequestTestPanel: {0}";

    public string statusText;
    public List<GameRequestCommand> requestQueue;
    public bool requestInFlight;
    public bool accountFlowOn;
    // Minimum game seconds between two sends.
    public float sendInterval;
    public float lastSendTime;

    readonly RequestOwnership sending = new RequestOwnership("RequestTestPanel");
    bool attached;

    void Start()
    {
        if (!GameAssets.DebugMode)
        {
            enabled = false;
            return;
        }
        requestQueue = new List<GameRequestCommand>();
        GlobalEvents.Registered += OnRegistered;
        GlobalEvents.RegisterResultReceived += OnRegisterResult;
        GlobalEvents.Closed += OnClosed;
        GlobalEvents.SessionRefreshed += OnSessionRefreshed;
        GameConnection.StateChanged += OnStateChanged;
        GameConnection.LoginDone += OnLogin;
        attached = true;
        SetClientInfoCommand configure = new SetClientInfoCommand();
        configure.tag = GameSettings.Get(AddressSetting, DefaultAddress);
        configure.number = 1;
        configure.Execute();
    }

    void OnDestroy()
    {
        if (!attached)
            return;
        GlobalEvents.Registered -= OnRegistered;
        GlobalEvents.RegisterResultReceived -= OnRegisterResult;
        GlobalEvents.Closed -= OnClosed;
        GlobalEvents.SessionRefreshed -= OnSessionRefreshed;
        GameConnection.StateChanged -= OnStateChanged;
        GameConnection.LoginDone -= OnLogin;
    }

    public void EnqueueRequest(GameRequestCommand command)
    {
        if (requestQueue != null && command != null)
            requestQueue.Add(command);
    }

    void Update()
    {
        AccountFlow flow = AccountFlow.GetInstance();
        if ((flow != null && flow.IsEnabled()) || requestInFlight || requestQueue == null || requestQueue.Count == 0)
            return;
        GameConnection connection = GameConnection.Instance;
        if (connection != null && connection.currentRequest != null)
            return;
        if (!(Time.time - lastSendTime > sendInterval))
            return;
        lastSendTime = Time.time;
        requestInFlight = true;
        if (!sending.Send(requestQueue))
            requestInFlight = false;
    }

    void OnGUI()
    {
        if (GUI.Button(new Rect(0, 0, 200, 50), accountFlowOn ? "Account flow: on" : "Account flow: off"))
        {
            AccountFlow flow = AccountFlow.GetInstance();
            if (flow != null)
            {
                if (accountFlowOn)
                    flow.rememberPassword = false;
                else
                    flow.AutoLogin();
            }
            accountFlowOn = !accountFlowOn;
        }
        if (GUI.Button(new Rect(210, 0, 200, 50), "Reset account panel"))
        {
            AccountFlow flow = AccountFlow.GetInstance();
            if (flow != null)
                flow.ResetPanel();
        }
        if (GUI.Button(new Rect(0, 50, 200, 50), "Log in"))
        {
            LoginCommand login = new LoginCommand();
            login.language = 1;
            EnqueueRequest(login);
        }
        if (statusText != null)
            GUI.Label(new Rect(60, 200, 400, 50), statusText);
    }

    static void Log(string text)
    {
        Debug.Log(string.Format(LogFormat, text));
    }

    void OnRegistered()
    {
        statusText = "Registered";
        Log(statusText);
    }

    void OnRegisterResult(string code)
    {
        statusText = "Registration failed";
        Log(statusText + ": " + code);
    }

    void OnClosed()
    {
        statusText = "Account window closed";
        Log(statusText);
    }

    void OnSessionRefreshed(bool ok)
    {
        statusText = ok ? "Session refreshed" : "Session refresh failed";
        Log(statusText);
    }

    void OnStateChanged(GameConnection.ResultState state)
    {
        switch (state)
        {
            case GameConnection.ResultState.SessionInvalid:
                statusText = GameMediator.SessionText;
                Log(statusText);
                AccountFlow flow = AccountFlow.GetInstance();
                if (flow != null)
                    flow.AutoLogin();
                break;
            case GameConnection.ResultState.Busy:
                statusText = GameMediator.BusyText;
                Log(statusText);
                break;
            case GameConnection.ResultState.NetworkError:
                statusText = GameMediator.FailureText;
                Log(statusText);
                break;
            case GameConnection.ResultState.Completed:
                Log("request completed");
                break;
            default:
                Log("state " + (int)state);
                return;
        }
        requestInFlight = false;
        // Only this panel's own request leaves its queue, not another sender's.
        sending.OnState(state, requestQueue);
    }

    void OnLogin(bool ok, string message, Dictionary<string, GameConnectionData> parts)
    {
        Log(ok ? GameMediator.LoginSuccessText : GameMediator.LoginFailureText);
        if (!ok)
            return;
        if (!GameMediator.ApplyLogin(SessionGameData.Current, parts, Log))
            Log("the login reply was not applied");
    }
}
