using VornaEngine;

// What using an item applies: its definition's effect entries read as recoveries (heal flat and
// percent, skill points flat and percent, the revive flag, the dispel code). Item definitions
// hold no timed effects.
public sealed class ItemRecoveryUse : IUsableItem
{
    readonly RecoveryEntry[] recoveries;

    ItemRecoveryUse(RecoveryEntry[] recoveries)
    {
        this.recoveries = recoveries;
    }

    // Null without a definition or without effect entries.
    public static ItemRecoveryUse From(ItemDataTable definition)
    {
        if (!DataTableBase.IsPresent(definition) || definition.effects == null || definition.effects.Length == 0)
            return null;
        RecoveryEntry[] list = new RecoveryEntry[definition.effects.Length];
        for (int i = 0; i < list.Length; i++)
        {
            ItemEffectEntry e = definition.effects[i];
            if (e == null)
                continue;
            list[i] = new RecoveryEntry
            {
                HealFlat = e.value1,
                HealPercent = e.value2,
                SpFlat = e.value3,
                SpPercent = e.value4,
                Revive = e.flag,
                DispelCode = e.sign,
            };
        }
        return new ItemRecoveryUse(list);
    }

    public StatusEffectDef[] Effects { get { return null; } }
    public RecoveryEntry[] Recoveries { get { return recoveries; } }
}
