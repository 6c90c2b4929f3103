using VornaEngine;

// A tracker whose search finds whatever the test has set, counting the searches.
public class ScriptedTracker : TargetTracker
{
    public IAttacked next;
    public int searches;

    public override void OnStart()
    {
    }

    public override void Think()
    {
    }

    public override IAttacked FindTarget()
    {
        ++searches;
        return next;
    }
}
