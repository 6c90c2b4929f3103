using VornaEngine;

// The projectile pool of the battle scene: created when the battle starts, released when it ends;
// it hands out a free copy of a prefab and takes it back after a delay.
public interface IBattleProjectilePool
{
    void CreatePool();
    void ReleasePool();
    Projectile Spawn(Projectile prefab, Vector3 position, Quaternion rotation);
    void Despawn(Projectile projectile, float delay);
}
