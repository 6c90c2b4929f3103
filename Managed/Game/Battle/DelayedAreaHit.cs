using VornaEngine;

// A stationary area hit: some time after its owner binds it, its hit event strikes every
// combatant in the area around it once.
public class DelayedAreaHit : MonoBehaviour
{
    public ActionEvent HitData;
    public IAttacker Owner;
    public ActionData Data;
    public bool DestroyAfterHit;
    public int Side = 2;

    public virtual void Bind(IAttacker owner, ActionData data)
    {
        Owner = owner;
        Data = data;
        Side = owner != null ? owner.GetSide() : 2;
        Invoke("Strike", HitData != null ? HitData.Time : 0f);
    }

    public void Strike()
    {
        if (HitData != null && HitData.Type == (int)ActionEventType.HitAll)
        {
            // The attacker's numbers, taken once for the whole volume.
            HitStats stats = null;
            ICharacter c = Owner != null ? Owner.GetCharacter() : null;
            if (c != null)
                stats = c.ComputeHitStats(HitData.DamageKind);
            foreach (IAttacked t in new System.Collections.Generic.List<IAttacked>(AttackHits.InArea(transform, Owner, Side, Data, HitData, null, null)))
                AttackHits.Apply(transform, t, Owner, Side, HitData, stats);
        }
        if (DestroyAfterHit)
            Destroy(gameObject);
    }
}
