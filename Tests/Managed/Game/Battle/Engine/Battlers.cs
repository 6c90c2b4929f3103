using VornaEngine;

// Builds the combatants of the battle tests in the running level.
public static class Battlers
{
    public static TestCharacter Character(string name, int maxHp, int defence)
    {
        GameObject go = new GameObject(name);
        TestUnit unit = go.AddComponent<TestUnit>();
        TestCharacter c = go.AddComponent<TestCharacter>();
        unit.character = c;
        c.Base.MaxHp = maxHp;
        c.Base.MaxSp = 1000;
        c.Base.Defence = defence;
        c.SetVitals(maxHp, 0);
        return c;
    }

    public static StatusEffectDef Effect(int slot, int amount, float duration)
    {
        StatusEffectDef def = new GameObject("Effect").AddComponent<StatusEffectDef>();
        def.Slot = slot;
        def.Amount = amount;
        def.Duration = duration;
        return def;
    }

    public static HitStats Stats(int low, int high, int critical)
    {
        HitStats s = new HitStats();
        s.AttackLow = low;
        s.AttackHigh = high;
        s.Critical = critical;
        return s;
    }

    public static void Destroy(params Component[] components)
    {
        foreach (Component c in components)
            if (c != null)
                VornaEngine.Object.DestroyImmediate(c.gameObject);
    }
}
