using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The quit service: tells its listeners in registration order, then ends the application.
public class GameExit : MonoBehaviour
{
    List<IQuitListener> listeners;

    static GameExit live;

    void Awake()
    {
        if (!PersistentSingleton.Claim(ref live, this))
            return;
        listeners = new List<IQuitListener>();
    }

    void OnDestroy()
    {
        PersistentSingleton.Release(ref live, this);
    }

    public static GameExit GetInstance()
    {
        return live;
    }

    public static void Register(IQuitListener listener)
    {
        if (live == null || listener == null || live.listeners == null)
            return;
        if (IndexOf(live.listeners, listener) < 0)
            live.listeners.Add(listener);
    }

    public static void Unregister(IQuitListener listener)
    {
        if (live == null || live.listeners == null)
            return;
        int index = IndexOf(live.listeners, listener);
        if (index >= 0)
            live.listeners.RemoveAt(index);
    }

    // A listener that fails is logged; the others are still told and the application quits.
    public static void Quit()
    {
        if (live == null)
            return;
        if (live.listeners != null)
        {
            foreach (IQuitListener listener in live.listeners.ToArray())
            {
                try
                {
                    listener.OnQuit();
                }
                catch (Exception e)
                {
                    Debug.LogError(string.Format(CultureInfo.InvariantCulture, GameTexts.QuitListenerFailed, e));
                }
            }
            live.listeners.Clear();
        }
        Application.Quit();
    }

    static int IndexOf(List<IQuitListener> list, IQuitListener listener)
    {
        for (int i = 0; i < list.Count; i++)
        {
            if (ReferenceEquals(list[i], listener))
                return i;
        }
        return -1;
    }
}
