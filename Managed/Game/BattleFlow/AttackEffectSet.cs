using VornaEngine;

// What a squad's attack shows: the impact effect on the target and the projectile each figure shoots.
[System.Serializable]
public class AttackEffectSet
{
    public Transform impactPrefab;
    public Projectile projectilePrefab;
}
