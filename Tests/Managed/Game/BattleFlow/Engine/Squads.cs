using VornaEngine;

// Squads and commanders for the army battle tests.
public static class Squads
{
    public static GroupStats Stats(int troops, int low, int high, int defence, int critical, int speed)
    {
        return new GroupStats { maxTroops = troops, attackLow = low, attackHigh = high, defence = defence,
                                critical = critical, speed = speed };
    }

    public static CharAttrib Commander(string id)
    {
        return new CharAttrib { uid = id };
    }

    // A squad in battle at full troops with the given values.
    public static SoldierGroup Make(string id, GroupStats stats, bool right = false, int slot = 0)
    {
        SoldierGroup g = new GameObject(id).AddComponent<SoldierGroup>();
        g.Character = Commander(id);
        g.sideFlag = right;
        g.slot = slot;
        g.SetStats(stats);
        g.StartBattle();
        return g;
    }

    public static void Destroy(params Component[] all)
    {
        foreach (Component c in all)
            if (c != null)
                Object.DestroyImmediate(c.gameObject);
    }
}
