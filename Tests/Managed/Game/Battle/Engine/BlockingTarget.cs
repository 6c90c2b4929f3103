using System.Collections.Generic;
using VornaEngine;

// A combatant whose character answers every hit with one fixed result word, and which records
// what the attacker then does to it.
public class BlockingTarget : IAttacked, ICharacter
{
    public GameObject Owner;
    public int Result;
    public int Hits;
    public int Pushes;
    public int Effects;

    public GameObject GetGameObject() { return Owner; }
    public Transform GetTransform() { return Owner.transform; }
    public ICharacter GetCharacter() { return this; }
    public bool IsAlive() { return true; }
    public bool IsRetaliationOnly() { return false; }
    public int GetInstanceID() { return 1; }
    public bool IsTaggedPlayer() { return false; }
    public List<TargetTracker> GetTrackers() { return new List<TargetTracker>(); }
    public bool IsHostileTo(IAttacker attacker, int side, int mode) { return true; }
    public bool CanBeHitBy(IAttacker attacker, int side) { return true; }
    public bool NotifyAttacked(IAttacker attacker) { return false; }
    public bool IsInArea(Transform attacker, Vector3 local, float size, float height, Vector3 box, Vector3 sector) { return true; }
    public Vector3 ClosestPointTo(Vector3 point) { return Owner.transform.position; }
    public void ReceiveEffect(IAttacker attacker, ActionData data, ActionEvent e) { }
    public void ReceiveHit(IAttacker attacker, int result, HitReaction reaction) { Hits++; }
    public void Push(Vector3 v) { Pushes++; }

    public bool IsDead() { return false; }
    public HitStats ComputeHitStats(int kind) { return new HitStats(); }
    public int GetModifier(int slot) { return 0; }
    public int GetStaggerResist() { return 0; }
    public int TakeHit(IAttacker attacker, int kind, HitStats attackerStats, int percentBonus, int flatBonus, int amplifyBonus) { return Result; }
    public void ReceiveKillReward(object reward, bool flag) { }
    public void NotifyKill() { }
    public bool AddEffect(StatusEffectDef def, bool apply) { Effects++; return true; }
    public bool RemoveEffects(int low, int high, bool apply) { return false; }
}
