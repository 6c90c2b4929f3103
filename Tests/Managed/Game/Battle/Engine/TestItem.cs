// An item record with effects and recoveries.
public class TestItem : IUsableItem
{
    public StatusEffectDef[] EffectList = new StatusEffectDef[0];
    public RecoveryEntry[] RecoveryList = new RecoveryEntry[0];

    public StatusEffectDef[] Effects { get { return EffectList; } }
    public RecoveryEntry[] Recoveries { get { return RecoveryList; } }
}
