using VornaEngine;

// Something that can be attacked.
public interface IAttacked
{
    GameObject GetGameObject();
    Transform GetTransform();
    ICharacter GetCharacter();
    bool IsAlive();
    bool IsHostileTo(IAttacker attacker, int side, int mode);
}
