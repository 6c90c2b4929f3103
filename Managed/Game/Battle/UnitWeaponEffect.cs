using VornaEngine;

// A two-part weapon that supplies the projectiles of its unit's projectile events: from the extra
// objects it is attached with, or found under its parts.
public class UnitWeaponEffect : UnitTwinEffect
{
    public ProjectileSet FirstProjectiles;
    public ProjectileSet SecondProjectiles;

    public override bool Attach(Transform host, Transform extraPrefab, int paletteIndex, Transform secondExtraPrefab, EffectParams options)
    {
        if (!base.Attach(host, extraPrefab, paletteIndex, secondExtraPrefab, options))
            return false;
        if (extraPrefab != null)
            FirstProjectiles = extraPrefab.GetComponent<ProjectileSet>();
        if (FirstProjectiles == null && First != null)
            FirstProjectiles = First.GetComponentInChildren<ProjectileSet>();
        if (secondExtraPrefab != null)
            SecondProjectiles = secondExtraPrefab.GetComponent<ProjectileSet>();
        if (SecondProjectiles == null && Second != null)
            SecondProjectiles = Second.GetComponentInChildren<ProjectileSet>();
        return true;
    }
}
