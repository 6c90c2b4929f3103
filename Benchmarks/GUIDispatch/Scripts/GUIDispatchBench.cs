using System;
using System.Reflection;
using VornaEngine;

// Ten GUI owners of fifty buttons each, called as the engine's dispatch calls them: a layout
// event, then a mouse-down that no button takes. The plain loop does the buttons' hit tests alone.
public static class GUIDispatchBench
{
    const int Owners = 10;
    const int Controls = 50;

    delegate void SetArguments(Event evt, int skinMode, int instanceID, int useGUILayout, IDList ids);
    delegate void Begin();
    delegate void End(int layoutFlag, int windowsFlag, IDList ids);

    static SetArguments s_SetArguments;
    static Begin s_Begin;
    static End s_End;
    static IDList[] s_Lists;
    static Rect[] s_Rects;
    static GUIStyle s_Style;
    static Event s_Layout;
    static Event s_Down;
    public static int presses;

    static T Entry<T>(string name) where T : class
    {
        MethodInfo method = typeof(GUIUtility).GetMethod(name, BindingFlags.Static | BindingFlags.NonPublic | BindingFlags.Public);
        return Delegate.CreateDelegate(typeof(T), method) as T;
    }

    public static void Setup(IntPtr[] records)
    {
        s_SetArguments = Entry<SetArguments>("SetBeginGUIArguments");
        s_Begin = Entry<Begin>("BeginGUI");
        s_End = Entry<End>("EndGUI");
        FieldInfo pointer = typeof(IDList).GetField("m_Ptr", BindingFlags.Instance | BindingFlags.NonPublic);
        s_Lists = new IDList[Owners];
        for (int i = 0; i < Owners; i++)
        {
            s_Lists[i] = new IDList();
            pointer.SetValue(s_Lists[i], records[i]);
        }
        s_Rects = new Rect[Controls];
        for (int i = 0; i < Controls; i++)
            s_Rects[i] = new Rect(10 + (i % 5) * 60, 10 + (i / 5) * 40, 50, 30);
        s_Style = new GUIStyle();
        s_Layout = new Event();
        s_Layout.type = EventType.Layout;
        s_Down = new Event();
    }

    static void Buttons()
    {
        for (int i = 0; i < Controls; i++)
        {
            if (GUI.Button(s_Rects[i], "button", s_Style))
                presses++;
        }
    }

    static void Call(Event evt, int owner)
    {
        s_SetArguments(evt, 0, owner + 1, 1, s_Lists[owner]);
        s_Begin();
        Buttons();
        s_End(1, 0, s_Lists[owner]);
    }

    public static void Dispatch()
    {
        for (int owner = 0; owner < Owners; owner++)
            Call(s_Layout, owner);
        s_Down.type = EventType.MouseDown;
        s_Down.mousePosition = new Vector2(5, 5);
        for (int owner = 0; owner < Owners; owner++)
            Call(s_Down, owner);
    }

    public static void PlainLoop()
    {
        Vector2 mouse = new Vector2(5, 5);
        for (int pass = 0; pass < 2; pass++)
        {
            for (int owner = 0; owner < Owners; owner++)
            {
                for (int i = 0; i < Controls; i++)
                {
                    if (s_Rects[i].Contains(mouse))
                        presses++;
                }
            }
        }
    }
}
