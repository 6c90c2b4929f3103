using System;
using System.Reflection;
using VornaEngine;
using VornaTest;

// One GUI call of a behaviour as the engine's dispatch makes it, for the managed GUI tests.
static class GUICallRunner
{
    static GUISkin s_Default;

    public static GUISkin DefaultSkin()
    {
        if (s_Default == null)
        {
            s_Default = new GUISkin();
            s_Default.Apply();
        }
        return s_Default;
    }

    public static IDList NewList()
    {
        IDList list = new IDList();
        typeof(IDList).GetField("m_Ptr", BindingFlags.NonPublic | BindingFlags.Instance).SetValue(list, RecordedCalls.NewGUIList());
        return list;
    }

    public static Event Make(EventType type, Vector2 mouse)
    {
        Event evt = new Event();
        evt.type = type;
        evt.mousePosition = mouse;
        return evt;
    }

    // One GUI call of a behaviour for one event; returns the event as the call left it.
    public static Event Run(IDList ids, Event evt, Action onGUI, int useLayout, int instanceID)
    {
        GUIUtility.SetBeginGUIArguments(evt, 0, instanceID, useLayout, ids);
        GUIUtility.BeginGUI();
        try
        {
            onGUI();
        }
        catch (Exception e)
        {
            if (!GUIUtility.EndGUIFromException(e))
            {
                GUIUtility.insideOnGUI = false;
                GUIClip.EndThroughException();
                throw;
            }
            return evt;
        }
        GUIUtility.EndGUI(useLayout, 0, ids);
        return evt;
    }

    public static Event Run(IDList ids, EventType type, Vector2 mouse, Action onGUI)
    {
        return Run(ids, Make(type, mouse), onGUI, 0, 1);
    }
}
