using System.Collections.Generic;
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
    public bool IsRetaliationOnly() { return false; }
    public int GetInstanceID() { return 0; }
    public bool IsTaggedPlayer() { return false; }
    public List<TargetTracker> GetTrackers() { return new List<TargetTracker>(); }
    public bool CanBeHitBy(IAttacker attacker, int side) { return true; }
    public bool NotifyAttacked(IAttacker attacker) { return false; }
    public bool IsInArea(Transform attacker, Vector3 local, float size, float height, Vector3 box, Vector3 sector) { return false; }
    public Vector3 ClosestPointTo(Vector3 point) { return point; }
    public void ReceiveEffect(IAttacker attacker, ActionData data, ActionEvent e) { }
    public void ReceiveHit(IAttacker attacker, int result, HitReaction reaction) { }
    public void Push(Vector3 v) { }
}
