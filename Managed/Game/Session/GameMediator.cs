using System;
using System.Collections.Generic;
using VornaEngine;

// The one object between the game-server connection and the game: it queues the requests and
// sends one at a time, applies every reply to the game data and relays the outcome as its own
// events, so screens subscribe here and never to the connection.
public partial class GameMediator : MonoBehaviour
{
    public const string SessionText = "Your session has ended. Please log in again.";
    public const string BusyText = "The server is busy, trying again.";
    public const string FailureText = "The connection to the server failed.";
    public const string LoginSuccessText = "Logged in.";
    public const string LoginFailureText = "The login failed.";

    static GameMediator s_Instance;

    public List<GameRequestCommand> requestQueue;
    public string statusText;
    public bool requestInFlight;
    public bool holdAfterFailure;
    // A setting of the component: minimum real seconds between two sends.
    public float sendInterval;
    public float lastSendTime;
    public bool stopped;

    BattleMediatorLink battleLink;
    readonly RequestOwnership sending = new RequestOwnership("GameMediator");

    public static GameMediator Instance
    {
        get { return s_Instance; }
    }

    public void EnqueueRequest(GameRequestCommand command)
    {
        if (stopped || command == null)
            return;
        if (requestQueue == null)
            requestQueue = new List<GameRequestCommand>();
        requestQueue.Add(command);
    }

    public bool IsRequestInFlight()
    {
        return requestInFlight;
    }

    public void ResumeRequests()
    {
        holdAfterFailure = false;
    }

    public void ResetRequests()
    {
        stopped = false;
        holdAfterFailure = false;
        if (requestQueue != null)
            requestQueue.Clear();
    }

    void Awake()
    {
        Setup();
    }

    void Start()
    {
        Begin();
    }

    void Update()
    {
        Step();
    }

    void OnDestroy()
    {
        Shutdown();
    }

    public void Setup()
    {
        if (s_Instance != null && s_Instance != this)
        {
            Destroy(gameObject);
            return;
        }
        s_Instance = this;
        DontDestroyOnLoad(gameObject);
        requestQueue = new List<GameRequestCommand>();
        Attach();
        // The battle tutorial reports its lessons through the session's queue.
        BattleTutorial.CommandQueue = EnqueueRequest;
        battleLink = new BattleMediatorLink(this);
        BattleFlowManager.Mediator = battleLink;
    }

    public void Begin()
    {
        if (s_Instance != this)
            return;
        SetClientInfoCommand configure = new SetClientInfoCommand();
        configure.tag = GameAssets.BaseTextB;
        configure.number = 1;
        configure.Execute();
    }

    public void Step()
    {
        if (requestInFlight || holdAfterFailure || requestQueue == null || requestQueue.Count == 0)
            return;
        GameConnection connection = GameConnection.Instance;
        if (connection != null && connection.currentRequest != null)
            return;
        if (!(Time.realtimeSinceStartup - lastSendTime >= sendInterval))
            return;
        lastSendTime = Time.realtimeSinceStartup;
        requestInFlight = true;
        if (!sending.Send(requestQueue))
            requestInFlight = false;
    }

    public void Shutdown()
    {
        if (s_Instance == this)
            s_Instance = null;
        Action<GameRequestCommand> queue = EnqueueRequest;
        if (BattleTutorial.CommandQueue == queue)
            BattleTutorial.CommandQueue = null;
        if (battleLink != null && BattleFlowManager.Mediator == battleLink)
            BattleFlowManager.Mediator = null;
        Detach();
        // A pending first-time continuation belongs to this object and goes with it.
        s_FirstTimeFlowFinished -= ContinueFirstTeam;
    }

    void OnStateChanged(GameConnection.ResultState state)
    {
        switch (state)
        {
            case GameConnection.ResultState.SessionInvalid:
                statusText = SessionText;
                requestInFlight = false;
                stopped = true;
                if (requestQueue != null)
                    requestQueue.Clear();
                break;
            case GameConnection.ResultState.Busy:
                statusText = BusyText;
                requestInFlight = false;
                break;
            case GameConnection.ResultState.NetworkError:
                statusText = FailureText;
                requestInFlight = false;
                holdAfterFailure = true;
                break;
            case GameConnection.ResultState.Completed:
                requestInFlight = false;
                // Online a reply that brought the player's record or status is kept in the save.
                if (MediatorParts.PlayerStateChanged && GameAssets.OnlineMode && Data != null)
                    Data.Save();
                MediatorParts.PlayerStateChanged = false;
                break;
        }
        sending.OnState(state, requestQueue);
        RaiseConnectionStateChanged(state);
    }

    // The head the reply being handled belongs to, when it is of the wanted class.
    internal T HeadCommand<T>() where T : GameRequestCommand
    {
        if (requestQueue == null || requestQueue.Count == 0)
            return null;
        return requestQueue[0] as T;
    }
}
