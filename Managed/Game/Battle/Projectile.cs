using VornaEngine;

// A projectile launched by an action event.
public class Projectile : MonoBehaviour
{
    public IAttacker Owner;
    public ActionData Data;
    public ActionEvent Hit;
    public HitStats Stats;
    public Vector3 PushVector;
    // Its own launch velocity (z forward) and how long it flies.
    public Vector3 LaunchVelocity;
    public float Lifetime;

    public static Projectile Spawn(Projectile prefab, Vector3 position, Quaternion rotation)
    {
        return (Projectile)Instantiate(prefab, position, rotation);
    }

    public virtual void Launch(IAttacker owner, ActionData data, ActionEvent hit, HitStats stats, Vector3 push)
    {
        Owner = owner;
        Data = data;
        Hit = hit;
        Stats = stats;
        PushVector = push;
    }
}
