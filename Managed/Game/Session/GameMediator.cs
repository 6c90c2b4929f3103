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
    const string DroppedLine = "GameMediator: {0} started no request and was dropped";

    static GameMediator s_Instance;

    public List<GameRequestCommand> requestQueue;
    public string statusText;
    public bool requestInFlight;
    public bool holdAfterFailure;
    // A setting of the component: minimum real seconds between two sends.
    public float sendInterval;
    public float lastSendTime;
    public bool stopped;

    // The command this queue started and whose request runs: only its completion removes the head.
    GameRequestCommand ownRequest;
    bool executing;
    GameRequestCommand executingCommand;
    bool refusedWhileExecuting;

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
        GameRequestCommand head = requestQueue[0];
        bool started;
        executing = true;
        executingCommand = head;
        refusedWhileExecuting = false;
        try
        {
            started = head.Execute();
        }
        catch (Exception e)
        {
            Debug.LogError(e);
            started = false;
        }
        finally
        {
            executing = false;
            executingCommand = null;
        }
        if (started)
        {
            if (!refusedWhileExecuting)
                ownRequest = head;
            return;
        }
        // A command that started nothing raises no state event: it would block the queue for good.
        if (refusedWhileExecuting)
            return;
        Debug.LogError(string.Format(DroppedLine, head.GetType().Name));
        requestInFlight = false;
        if (requestQueue.Count > 0 && ReferenceEquals(requestQueue[0], head))
            requestQueue.RemoveAt(0);
    }

    public void Shutdown()
    {
        if (s_Instance == this)
            s_Instance = null;
        Detach();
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
                if (executing)
                    refusedWhileExecuting = true;
                else
                    ownRequest = null;
                break;
            case GameConnection.ResultState.Busy:
                statusText = BusyText;
                requestInFlight = false;
                // A refusal of another sender's start leaves this queue's running request its own.
                if (executing)
                    refusedWhileExecuting = true;
                break;
            case GameConnection.ResultState.NetworkError:
                statusText = FailureText;
                requestInFlight = false;
                holdAfterFailure = true;
                if (executing)
                    refusedWhileExecuting = true;
                ownRequest = null;
                break;
            case GameConnection.ResultState.Completed:
                requestInFlight = false;
                // A completion of another sender's request (a direct login, a test panel) removes nothing.
                GameRequestCommand finished = executing ? executingCommand : ownRequest;
                if (finished != null && requestQueue != null && requestQueue.Count > 0
                    && ReferenceEquals(requestQueue[0], finished))
                    requestQueue.RemoveAt(0);
                if (executing)
                    refusedWhileExecuting = true;
                ownRequest = null;
                break;
        }
        RaiseConnectionStateChanged(state);
    }

    // The head the reply being handled belongs to, when it is of the wanted class.
    T HeadCommand<T>() where T : GameRequestCommand
    {
        if (requestQueue == null || requestQueue.Count == 0)
            return null;
        return requestQueue[0] as T;
    }
}
