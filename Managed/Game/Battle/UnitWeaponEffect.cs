// A weapon effect that supplies the projectiles of its unit's projectile events.
public class UnitWeaponEffect : EffectBehaviour
{
    public ProjectileSet FirstProjectiles;
    public ProjectileSet SecondProjectiles;
}
