using System;
using System.Collections.Generic;
using System.Reflection;
using VornaEngine;

// Runs queued steps inside real GUI passes, one per repaint, each with its own event as the
// current one.
public class ResultGuiPass : MonoBehaviour
{
    static readonly Type s_Clip = typeof(GUI).Assembly.GetType("VornaEngine.GUIClip");
    static readonly MethodInfo s_GetPointer = s_Clip.GetMethod("GetAbsoluteMousePosition", BindingFlags.Static | BindingFlags.NonPublic);
    static readonly MethodInfo s_SetPointer = s_Clip.GetMethod("SetAbsoluteMousePosition", BindingFlags.Static | BindingFlags.NonPublic);
    static readonly MethodInfo s_Begin = s_Clip.GetMethod("Begin", BindingFlags.Static | BindingFlags.NonPublic, null, new[] { typeof(Event), typeof(EventType) }, null);
    static readonly MethodInfo s_End = s_Clip.GetMethod("End", BindingFlags.Static | BindingFlags.NonPublic, null, new[] { typeof(EventType) }, null);

    readonly Queue<KeyValuePair<Event, Action<Event>>> m_Steps = new Queue<KeyValuePair<Event, Action<Event>>>();

    public bool Idle { get { return m_Steps.Count == 0; } }

    // A drag by a screen delta: the clip then measures the movement from the point it started.
    public void RunDrag(Vector2 at, Vector2 delta, Action<Event> step)
    {
        Run(EventType.MouseDrag, at, step);
        Event e = null;
        foreach (KeyValuePair<Event, Action<Event>> queued in m_Steps)
            e = queued.Key;
        e.delta = delta;
    }

    public void Run(EventType type, Action<Event> step)
    {
        Run(type, Vector2.zero, step);
    }

    // A pointer event at a screen point.
    public void Run(EventType type, Vector2 at, Action<Event> step)
    {
        Event e = new Event();
        e.type = type;
        e.mousePosition = at;
        e.button = 0;
        m_Steps.Enqueue(new KeyValuePair<Event, Action<Event>>(e, step));
    }

    void OnGUI()
    {
        if (Event.current == null || Event.current.type != EventType.Repaint || m_Steps.Count == 0)
            return;
        Event saved = Event.current;
        KeyValuePair<Event, Action<Event>> step = m_Steps.Dequeue();
        Vector2 pointer = (Vector2)s_GetPointer.Invoke(null, null);
        Event.current = step.Key;
        s_SetPointer.Invoke(null, new object[] { step.Key.mousePosition });
        bool moved = step.Key.delta != Vector2.zero;
        if (moved)
            s_Begin.Invoke(null, new object[] { step.Key, step.Key.type });
        try
        {
            step.Value(step.Key);
        }
        finally
        {
            if (moved)
                s_End.Invoke(null, new object[] { step.Key.type });
            s_SetPointer.Invoke(null, new object[] { pointer });
            Event.current = saved;
        }
    }
}
