using VornaEngine;

// What using an item applies: its definition's timed effects, and its effect entries read as
// recoveries (heal flat and percent, skill points flat and percent, the revive flag, the dispel code).
public sealed class ItemRecoveryUse : IUsableItem
{
    readonly RecoveryEntry[] recoveries;
    readonly StatusEffectDef[] effects;

    ItemRecoveryUse(RecoveryEntry[] recoveries, StatusEffectDef[] effects)
    {
        this.recoveries = recoveries;
        this.effects = effects;
    }

    // Null without a definition or with neither effect entries nor timed effects.
    public static ItemRecoveryUse From(ItemDataTable definition)
    {
        if (!DataTableBase.IsPresent(definition))
            return null;
        StatusEffectDef[] timed = definition.timedEffects != null && definition.timedEffects.Length > 0 ? definition.timedEffects : null;
        if (definition.effects == null || definition.effects.Length == 0)
            return timed != null ? new ItemRecoveryUse(null, timed) : null;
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
        return new ItemRecoveryUse(list, timed);
    }

    public StatusEffectDef[] Effects { get { return effects; } }
    public RecoveryEntry[] Recoveries { get { return recoveries; } }
}
