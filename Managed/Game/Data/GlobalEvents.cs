using System;
using System.Globalization;
using VornaEngine;

// The event hub: receives the account flow's named messages and raises them as class-wide events;
// after a login with subscribers it re-runs the session refresh every interval.
public class GlobalEvents : MonoBehaviour
{
    public float refreshInterval = 12f;
    public float nextRefreshTime = -1f;

    const string BadLoggedInText = "GlobalEvents: the logged-in text \"{0}\" is not a decimal integer; 0 is raised";

    public static event Action<Language.LangType> LoggedIn;
    public static event Action<string> ResultReceived;
    public static event Action Closed;
    public static event Action<bool> SessionRefreshed;
    public static event Action Registered;
    public static event Action<string> RegisterResultReceived;
    public static event Action<string> ServerTextReceived;

    void Awake()
    {
        gameObject.name = typeof(GlobalEvents).Name;
        DontDestroyOnLoad(gameObject);
    }

    void Update()
    {
        float now = Time.realtimeSinceStartup;
        if (nextRefreshTime > 0 && now > nextRefreshTime)
        {
            AccountFlow flow = AccountFlow.GetInstance();
            if (flow != null)
                flow.StartRefreshSession();
            nextRefreshTime = now + refreshInterval;
        }
    }

    public void OnLoggedIn(string text)
    {
        int value = 0;
        if (text != null && !int.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out value))
        {
            Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, BadLoggedInText, text));
            value = 0;
        }
        Action<Language.LangType> handlers = LoggedIn;
        if (handlers == null)
            return;
        nextRefreshTime = Time.realtimeSinceStartup + refreshInterval;
        handlers((Language.LangType)value);
    }

    public void OnResult(string text)
    {
        Action<string> handlers = ResultReceived;
        if (handlers != null)
            handlers(text);
    }

    public void OnClosed()
    {
        Action handlers = Closed;
        if (handlers != null)
            handlers();
    }

    public void OnSessionRefreshed(string text)
    {
        Action<bool> handlers = SessionRefreshed;
        if (handlers != null)
            handlers(text == AccountTexts.RefreshSuccessText);
    }

    public void OnRegistered()
    {
        Action handlers = Registered;
        if (handlers != null)
            handlers();
    }

    public void OnRegisterResult(string text)
    {
        Action<string> handlers = RegisterResultReceived;
        if (handlers != null)
            handlers(text);
    }

    public void OnServerText(string text)
    {
        Action<string> handlers = ServerTextReceived;
        if (handlers != null)
            handlers(text);
    }
}
