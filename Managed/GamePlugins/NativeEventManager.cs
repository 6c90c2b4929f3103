using System;
using System.Collections.Generic;
using VornaEngine;

// Turns messages that native code sends to the game object "NativeEventManager" into six events.
public class NativeEventManager : MonoBehaviour
{
    public static NativeEventManager instance;

    public string settingsText;
    public int settingsNumber;

    public static event Action<string> Event1;
    public static event Action<string> Event2;
    public static event Action<string> Event3;
    public static event Action<string> Event4;
    public static event Action<string> Event5;
    public static event Action<string> Event6;

    public NativeEventManager()
    {
        settingsText = LibraryTexts.NativeSettingsText;
        settingsNumber = LibraryTexts.NativeSettingsNumber;
    }

    void Awake()
    {
        if (instance != null)
        {
            Destroy(gameObject);
            return;
        }
        instance = this;
        gameObject.name = GetType().Name;
        DontDestroyOnLoad(gameObject);
    }

    void OnDestroy()
    {
        if (instance == this)
            instance = null;
    }

    public KeyValuePair<string, int> GetSettings()
    {
        return new KeyValuePair<string, int>(settingsText, settingsNumber);
    }

    static void Raise(Action<string> handlers, string text)
    {
        if (handlers != null)
            handlers(text);
    }

    public void Receive1(string text)
    {
        Raise(Event1, text);
    }

    public void Receive2(string text)
    {
        Raise(Event2, text);
    }

    public void Receive3(string text)
    {
        Raise(Event3, text);
    }

    public void Receive4(string text)
    {
        Raise(Event4, text);
    }

    public void Receive5(string text)
    {
        Raise(Event5, text);
    }

    public void Receive6(string text)
    {
        Raise(Event6, text);
    }
}
