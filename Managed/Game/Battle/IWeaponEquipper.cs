using VornaEngine;

// A unit's weapon equipping as a monster's start-up calls it.
public interface IWeaponEquipper
{
    void EquipWeapon(EffectBehaviour prefab, Object firstExtra, int palette, Object secondExtra, object parameters);
}
