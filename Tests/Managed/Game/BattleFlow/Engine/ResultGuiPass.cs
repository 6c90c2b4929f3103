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

    readonly Queue<KeyValuePair<Event, Action<Event>>> m_Steps = new Queue<KeyValuePair<Event, Action<Event>>>();

    public bool Idle { get { return m_Steps.Count == 0; } }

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
        try
        {
            step.Value(step.Key);
        }
        finally
        {
            s_SetPointer.Invoke(null, new object[] { pointer });
            Event.current = saved;
        }
    }
}
