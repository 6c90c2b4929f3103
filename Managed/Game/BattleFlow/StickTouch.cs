using VornaEngine;

// One finger as the virtual stick reads it: id, position (screen pixels, y up) and phase.
public struct StickTouch
{
    public int fingerId;
    public Vector2 position;
    public TouchPhase phase;

    public StickTouch(int fingerId, Vector2 position, TouchPhase phase)
    {
        this.fingerId = fingerId;
        this.position = position;
        this.phase = phase;
    }
}
