using System;

// The actions a timed action sequence performs together, at a time after its start.
[Serializable]
public class TimedActionGroup
{
    public TimedAction[] actions;
    public float time;

    public void Fire(TimedActionSequence owner)
    {
        if (actions == null)
            return;
        foreach (TimedAction a in actions)
        {
            if (a != null)
                a.Execute(owner);
        }
    }
}
