// Counts the battle scene's pool creations and releases.
public class FakeProjectilePool : IBattleProjectilePool
{
    public int Created;
    public int Released;

    public void CreatePool() { Created++; }
    public void ReleasePool() { Released++; }
}
