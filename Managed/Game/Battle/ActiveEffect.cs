using System;
using VornaEngine;

// A timed effect running on a character.
public class ActiveEffect
{
    public StatusEffectDef Def;
    public Transform Visual;
    public float ExpiresAt;

    public ActiveEffect(StatusEffectDef def, float expiresAt)
    {
        Def = def;
        ExpiresAt = expiresAt;
    }

    // Stronger in absolute amount is greater; at equal strength, the later expiry.
    public int Compare(StatusEffectDef def, float expiresAt)
    {
        int mine = Math.Abs(Def.Amount);
        int theirs = Math.Abs(def.Amount);
        if (mine != theirs)
            return mine > theirs ? 1 : -1;
        return ExpiresAt.CompareTo(expiresAt);
    }
}
