using VornaEngine;

// Start actions, then groups of actions at fixed times after the start, and stop actions when the
// behaviour is switched off: destroying objects, switching emitters, attaching and detaching.
public class TimedActionSequence : MonoBehaviour
{
    public enum ActionKind
    {
        DestroyTarget = 1,
        DestroyTargetIfChildless = 2,
        EnableEmitter = 3,
        DisableEmitter = 4,
        DisableEmitterIfChildless = 5,
        Attach = 6,
        Detach = 7,
    }

    public TimedAction[] startActions;
    public TimedActionGroup[] groups;
    public TimedAction[] stopActions;
    public float startTime;
    public float nextMark = float.MaxValue;

    float Elapsed { get { return Time.time - startTime; } }

    public void Start()
    {
        Play();
    }

    public void OnDisable()
    {
        RunStopActions();
    }

    public void Play()
    {
        startTime = Time.time;
        nextMark = -1;
        Run(startActions);
        nextMark = RunDue(-1, Elapsed);
        if (nextMark < float.MaxValue)
            Invoke("Tick", nextMark);
    }

    public void Tick()
    {
        float e = Elapsed;
        nextMark = RunDue(nextMark, e);
        if (nextMark < float.MaxValue)
            Invoke("Tick", nextMark - e);
    }

    public void RunStopActions()
    {
        Run(stopActions);
    }

    // Fires every group with from <= time <= to; the result is the earliest later time.
    public float RunDue(float from, float to)
    {
        float next = float.MaxValue;
        if (groups == null)
            return next;
        foreach (TimedActionGroup g in groups)
        {
            if (g == null || g.time < from)
                continue;
            if (g.time > to)
                next = Mathf.Min(next, g.time);
            else
                g.Fire(this);
        }
        return next;
    }

    void Run(TimedAction[] actions)
    {
        if (actions == null)
            return;
        foreach (TimedAction a in actions)
        {
            if (a != null)
                a.Execute(this);
        }
    }
}
