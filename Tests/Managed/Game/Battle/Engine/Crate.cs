using System.Collections.Generic;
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
    public bool IsRetaliationOnly() { return false; }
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
