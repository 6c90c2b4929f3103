using System.Collections.Generic;
using VornaEngine;

// Something that can be attacked.
public interface IAttacked
{
    GameObject GetGameObject();
    Transform GetTransform();
    ICharacter GetCharacter();
    bool IsAlive();
    bool IsRetaliationOnly();
    int GetInstanceID();
    bool IsTaggedPlayer();
    List<TargetTracker> GetTrackers();
    bool IsHostileTo(IAttacker attacker, int side, int mode);
    bool CanBeHitBy(IAttacker attacker, int side);
    bool NotifyAttacked(IAttacker attacker);
    bool IsInArea(Transform attacker, Vector3 local, float attackerSize, float attackerHeight, Vector3 box, Vector3 sector);
    Vector3 ClosestPointTo(Vector3 point);
    void ReceiveEffect(IAttacker attacker, ActionData data, ActionEvent e);
    void ReceiveHit(IAttacker attacker, int result, HitReaction reaction);
    void Push(Vector3 v);
}
