using System;
using System.Collections.Generic;
using VornaEngine;

// Runs queued steps inside real GUI passes, one per repaint pass.
public class GUIPassProbe : MonoBehaviour
{
    readonly Queue<Action> m_Steps = new Queue<Action>();

    public void Add(Action step)
    {
        m_Steps.Enqueue(step);
    }

    public bool Idle { get { return m_Steps.Count == 0; } }

    // Hands one pointer event to a drawing call as the current event; true when the call used it.
    public static bool Pointer(EventType type, float x, float y, Action draw)
    {
        Event saved = Event.current;
        Event e = new Event();
        e.type = type;
        e.mousePosition = new Vector2(x, y);
        Event.current = e;
        try
        {
            draw();
        }
        finally
        {
            Event.current = saved;
        }
        // No longer the current event: its stored type.
        return e.type == EventType.Used;
    }

    void OnGUI()
    {
        if (Event.current != null && Event.current.type == EventType.Repaint && m_Steps.Count > 0)
            m_Steps.Dequeue()();
    }
}
