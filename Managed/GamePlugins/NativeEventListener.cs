using VornaEngine;

// Logs every event of the native event manager while it is enabled.
public class NativeEventListener : MonoBehaviour
{
    void OnEnable()
    {
        NativeEventManager.Event1 += Handle1;
        NativeEventManager.Event2 += Handle2;
        NativeEventManager.Event3 += Handle3;
        NativeEventManager.Event4 += Handle4;
        NativeEventManager.Event5 += Handle5;
        NativeEventManager.Event6 += Handle6;
    }

    void OnDisable()
    {
        NativeEventManager.Event1 -= Handle1;
        NativeEventManager.Event2 -= Handle2;
        NativeEventManager.Event3 -= Handle3;
        NativeEventManager.Event4 -= Handle4;
        NativeEventManager.Event5 -= Handle5;
        NativeEventManager.Event6 -= Handle6;
    }

    void Handle1(string text)
    {
        Debug.Log(LibraryTexts.ListenerPrefixes[0] + text);
    }

    void Handle2(string text)
    {
        Debug.Log(LibraryTexts.ListenerPrefixes[1] + text);
    }

    void Handle3(string text)
    {
        Debug.Log(LibraryTexts.ListenerPrefixes[2] + text);
    }

    void Handle4(string text)
    {
        Debug.Log(LibraryTexts.ListenerPrefixes[3] + text);
    }

    void Handle5(string text)
    {
        Debug.Log(LibraryTexts.ListenerPrefixes[4] + text);
    }

    void Handle6(string text)
    {
        Debug.Log(LibraryTexts.ListenerPrefixes[5] + text);
    }
}
