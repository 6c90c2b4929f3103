// A tracker that counts the times its target went away.
public class ClearCounter : TestTracker
{
    public int Cleared;

    public override void OnTargetCleared()
    {
        Cleared++;
    }
}
