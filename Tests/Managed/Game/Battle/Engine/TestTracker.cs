// A tracker without logic of its own.
public class TestTracker : TargetTracker
{
    public override void OnStart()
    {
    }

    public override void Think()
    {
    }
}
