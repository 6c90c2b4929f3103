using System;
using VornaEngine;

// The two-finger pinch of the battle HUD: fingers moving apart along the line between them zoom
// in, moving together zoom out, one step per frame once the travel passes a share of the shorter
// screen side.
public class PinchZoomGesture
{
    public const float StepShare = 0.06f;
    public const float AlongLine = 0.707f;
    const float MinDeltaSquared = 0.0001f;

    public bool accepted;
    public float accumulator;

    public void Reset()
    {
        accumulator = 0;
        accepted = false;
    }

    // One frame of two touches in the moved phase (or not): +1 asks for the near level, -1 for
    // the far one, 0 for no change. startsInside tells whether a position lies in the area where a
    // gesture may begin; it is asked only before a gesture is accepted.
    public int Step(Vector2 position0, Vector2 delta0, Vector2 position1, Vector2 delta1, bool bothMoved,
                    Func<Vector2, bool> startsInside, float shortSide)
    {
        if (!bothMoved)
            return 0;
        if (!accepted)
        {
            if (startsInside == null || !startsInside(position0) || !startsInside(position1))
                return 0;
            accepted = true;
        }
        Vector2 d = position1 - position0;
        Vector2 line = d.sqrMagnitude > 0 ? d.normalized : Vector2.zero;
        float a = 0;
        float b = 0;
        if (delta0.sqrMagnitude > MinDeltaSquared)
            a = Vector2.Dot(delta0.normalized, line);
        if (delta1.sqrMagnitude > MinDeltaSquared)
            b = Vector2.Dot(delta1.normalized, line);
        if (a * b > 0 || (Math.Abs(a) < AlongLine && Math.Abs(b) < AlongLine))
            return 0;
        float direction = -Mathf.Sign(a - b);
        float amount = shortSide > 0 ? (delta0.magnitude + delta1.magnitude) / shortSide : 0;
        if (Mathf.Sign(accumulator) != direction)
            accumulator = 0;
        accumulator += direction * amount;
        if (accumulator > StepShare)
        {
            accumulator -= StepShare;
            return 1;
        }
        if (accumulator < -StepShare)
        {
            accumulator += StepShare;
            return -1;
        }
        return 0;
    }
}
