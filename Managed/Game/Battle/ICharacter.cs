// The numbers of a combatant as other code reaches them.
public interface ICharacter
{
    bool IsDead();
    HitStats ComputeHitStats(int kind);
    int GetModifier(int slot);
    int GetStaggerResist();
    int TakeHit(IAttacker attacker, int kind, HitStats attackerStats, int percentBonus, int flatBonus, int amplifyBonus);
    void ReceiveKillReward(object reward, bool flag);
    void NotifyKill();
    bool AddEffect(StatusEffectDef def, bool apply);
    bool RemoveEffects(int low, int high, bool apply);
}
