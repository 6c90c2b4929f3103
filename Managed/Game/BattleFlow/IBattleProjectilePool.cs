// The projectile pool of the battle scene: created when the battle starts, released when it ends.
public interface IBattleProjectilePool
{
    void CreatePool();
    void ReleasePool();
}
