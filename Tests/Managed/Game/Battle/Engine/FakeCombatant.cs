using VornaEngine;

// A registered attackable object that is not a unit, with or without a game object.
public class FakeCombatant : IAttacked
{
    public GameObject Owner;
    public bool Alive = true;
    public int Side;

    public GameObject GetGameObject() { return Owner; }
    public Transform GetTransform() { return Owner != null ? Owner.transform : null; }
    public ICharacter GetCharacter() { return null; }
    public bool IsAlive() { return Alive; }
    public bool IsHostileTo(IAttacker attacker, int side, int mode) { return Unit.IsHostile(Side, side); }
}
