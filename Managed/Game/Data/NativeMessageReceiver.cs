using System.Collections.Generic;
using VornaEngine;

// The persistent object the platform layer sends its messages to by name.
public class NativeMessageReceiver : MonoBehaviour
{
    public const string ObjectName = "NativeMessageReceiver";

    INativeMessageHandler handler;

    static NativeMessageReceiver live;

    public static NativeMessageReceiver GetInstance()
    {
        if (live == null)
            new GameObject(ObjectName).AddComponent<NativeMessageReceiver>();
        return live;
    }

    void Awake()
    {
        PersistentSingleton.Claim(ref live, this);
    }

    void OnDestroy()
    {
        PersistentSingleton.Release(ref live, this);
    }

    public void SetHandler(INativeMessageHandler value)
    {
        handler = value;
    }

    // Forgets the handler when it is still that one; never makes the receiver.
    public static void RemoveHandler(INativeMessageHandler value)
    {
        if (live != null && live.handler == value)
            live.handler = null;
    }

    // Pairs split at "&", each at its first "="; a pair without "=" is its key with an empty
    // value, and a repeated key keeps the last value.
    public static Dictionary<string, string> ParsePairs(string text)
    {
        if (text == null)
            return null;
        Dictionary<string, string> table = new Dictionary<string, string>();
        foreach (string pair in text.Split('&'))
        {
            int equals = pair.IndexOf('=');
            if (equals < 0)
                table[pair] = "";
            else
                table[pair.Substring(0, equals)] = pair.Substring(equals + 1);
        }
        return table;
    }

    public void OnTableMessage(string text)
    {
        Dictionary<string, string> table = ParsePairs(text);
        if (handler != null)
            handler.OnTable(table);
    }

    public void OnTextMessage1(string text)
    {
        if (handler != null)
            handler.OnText1(text);
    }

    public void OnTextMessage2(string text)
    {
        if (handler != null)
            handler.OnText2(text);
    }

    public void OnTextMessage3(string text)
    {
        if (handler != null)
            handler.OnText3(text);
    }
}
