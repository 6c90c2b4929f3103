using System;
using System.Collections.Generic;
using VornaEngine;

// Runs queued steps inside real GUI passes, one per repaint, each with its own event as the
// current one.
public class ResultGuiPass : MonoBehaviour
{
    readonly Queue<KeyValuePair<Event, Action<Event>>> m_Steps = new Queue<KeyValuePair<Event, Action<Event>>>();

    public bool Idle { get { return m_Steps.Count == 0; } }

    public void Run(EventType type, Action<Event> step)
    {
        Event e = new Event();
        e.type = type;
        e.button = 0;
        m_Steps.Enqueue(new KeyValuePair<Event, Action<Event>>(e, step));
    }

    void OnGUI()
    {
        if (Event.current == null || Event.current.type != EventType.Repaint || m_Steps.Count == 0)
            return;
        Event saved = Event.current;
        KeyValuePair<Event, Action<Event>> step = m_Steps.Dequeue();
        Event.current = step.Key;
        try
        {
            step.Value(step.Key);
        }
        finally
        {
            Event.current = saved;
        }
    }
}
