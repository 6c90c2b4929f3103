using VornaEngine;

// The primary pointer of a result screen across its GUI events: where it was last pressed or
// dragged on the screen, so a drag that arrives without a delta gets one from there.
public class ResultPointer
{
    readonly BattleResultScreen screen;
    EventType lastEventType;

    public ResultPointer(BattleResultScreen screen)
    {
        this.screen = screen;
    }

    public void BeginEvent()
    {
        Event e = Event.current;
        lastEventType = e.type;
        if (e.type == EventType.MouseDrag && e.button == 0 && e.delta == Vector2.zero && (screen.pointerFlags & 1) != 0)
            e.delta = e.mousePosition - GUIUtility.ScreenToGUIPoint(screen.pointerScreenPos);
    }

    public void EndEvent()
    {
        Event e = Event.current;
        if ((lastEventType == EventType.MouseDown || lastEventType == EventType.MouseDrag) && e.button == 0)
        {
            screen.pointerScreenPos = GUIUtility.GUIToScreenPoint(e.mousePosition);
            if ((screen.pointerFlags & 1) == 0)
                screen.pressScreenPos = screen.pointerScreenPos;
            screen.pointerFlags |= 1;
        }
        else if (lastEventType == EventType.MouseUp && e.button == 0)
            screen.pointerFlags &= ~1;
    }

    public EventType EventAtStart { get { return lastEventType; } }

    public Vector2 GetDragDelta()
    {
        Event e = Event.current;
        if (lastEventType == EventType.MouseDrag && screen.pointerFlags != 0 && e.delta == Vector2.zero)
            return e.mousePosition - GUIUtility.ScreenToGUIPoint(screen.pointerScreenPos);
        return e.delta;
    }
}
