using VornaEngine;

// Counts the battle scene's pool creations and releases and hands out plain copies.
public class FakeProjectilePool : IBattleProjectilePool
{
    public int Created;
    public int Released;
    public int Spawned;
    public int Despawned;

    public void CreatePool() { Created++; }
    public void ReleasePool() { Released++; }

    public Projectile Spawn(Projectile prefab, Vector3 position, Quaternion rotation)
    {
        Spawned++;
        return Projectile.Spawn(prefab, position, rotation);
    }

    public void Despawn(Projectile projectile, float delay)
    {
        Despawned++;
        Object.Destroy(projectile.gameObject, delay);
    }
}
