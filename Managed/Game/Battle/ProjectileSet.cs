using VornaEngine;

// The projectile a weapon gives its projectile events, with an alternative look.
public class ProjectileSet : MonoBehaviour
{
    public Projectile Prefab;
    public Projectile AltPrefab;
}
