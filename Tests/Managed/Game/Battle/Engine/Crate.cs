using VornaEngine;

// An attackable component that is not a unit.
public class Crate : MonoBehaviour, IAttacked
{
    public int Side = 2;

    public GameObject GetGameObject() { return gameObject; }
    public Transform GetTransform() { return transform; }
    public ICharacter GetCharacter() { return null; }
    public bool IsAlive() { return true; }
    public bool IsHostileTo(IAttacker attacker, int side, int mode) { return Unit.IsHostile(Side, side); }
}
