using System.Collections.Generic;
using System.Reflection;
using VornaEngine;

// Hands queued pointer events to a GUI manager inside real GUI passes, in screen points: one
// event per repaint pass, so each pass numbers the controls alike.
public class GUIEventDriver : MonoBehaviour
{
    static readonly MethodInfo s_OnGUI = typeof(GUIManager).GetMethod("OnGUI", BindingFlags.Instance | BindingFlags.NonPublic);

    // The clip maps the pointer of the pass, as the engine's dispatch set it, through GUI.matrix.
    static readonly System.Type s_Clip = typeof(GUI).Assembly.GetType("VornaEngine.GUIClip");
    static readonly MethodInfo s_GetPointer = s_Clip.GetMethod("GetAbsoluteMousePosition", BindingFlags.Static | BindingFlags.NonPublic);
    static readonly MethodInfo s_SetPointer = s_Clip.GetMethod("SetAbsoluteMousePosition", BindingFlags.Static | BindingFlags.NonPublic);

    public GUIManager target;
    readonly Queue<Event> m_Queue = new Queue<Event>();

    public void Post(EventType type, float x, float y)
    {
        Event e = new Event();
        e.type = type;
        e.mousePosition = new Vector2(x, y);
        e.button = 0;
        m_Queue.Enqueue(e);
    }

    public void Click(float x, float y)
    {
        Post(EventType.MouseDown, x, y);
        Post(EventType.MouseUp, x, y);
    }

    public bool Idle { get { return m_Queue.Count == 0; } }

    void OnGUI()
    {
        if (Event.current == null || Event.current.type != EventType.Repaint || target == null)
            return;
        Event saved = Event.current;
        try
        {
            if (m_Queue.Count > 0)
            {
                Event e = m_Queue.Dequeue();
                Vector2 pointer = (Vector2)s_GetPointer.Invoke(null, null);
                Event.current = e;
                s_SetPointer.Invoke(null, new object[] { e.mousePosition });
                try
                {
                    s_OnGUI.Invoke(target, null);
                }
                finally
                {
                    s_SetPointer.Invoke(null, new object[] { pointer });
                }
            }
        }
        finally
        {
            Event.current = saved;
        }
    }
}
