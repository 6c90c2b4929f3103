using System.Collections.Generic;
using VornaEngine;

// Builds character and item records, weapon models and characters in the running level.
public static class Records
{
    static readonly List<GameObject> made = new List<GameObject>();

    static T Make<T>(string name) where T : Component
    {
        GameObject go = new GameObject(name);
        made.Add(go);
        return go.AddComponent<T>();
    }

    public static DataTable Character(int id, int kind = 0)
    {
        DataTable r = Make<DataTable>("Character " + id);
        r.id = id;
        r.kind = kind;
        r.baseLevel = 1;
        r.value2 = 3;
        r.statTemplate = new UnitAttrib();
        r.statGrowth = new UnitAttrib();
        r.basePrimary = new CharPrimaryAttrib();
        r.primaryGrowth = new CharPrimaryAttrib();
        return r;
    }

    public static EffectBehaviour Weapon(int weaponKind)
    {
        EffectBehaviour w = Make<EffectBehaviour>("Weapon " + weaponKind);
        w.WeaponKind = weaponKind;
        return w;
    }

    public static InvItemData Item(int slotKind, int weaponKind = 0, int level = 1)
    {
        ItemDataTable r = Make<ItemDataTable>("Item " + slotKind);
        r.category = 1;
        r.slotKind = slotKind;
        r.weaponKind = weaponKind;
        InvItemData item = (InvItemData)ScriptableObject.CreateInstance(typeof(InvItemData));
        item.record = r;
        item.level = level;
        return item;
    }

    public static ItemDataTable ItemDefinition(int id, int kind, int subKind, params AttribBonusData[] attributes)
    {
        ItemDataTable r = Make<ItemDataTable>("Item " + id);
        r.id = id;
        r.category = kind;
        r.slotKind = subKind;
        r.bonuses = attributes;
        return r;
    }

    public static SupporterDataTable Supporter(int id, int model, int baseGrade, int powerClass = 0)
    {
        SupporterDataTable r = Make<SupporterDataTable>("Supporter " + id);
        r.id = id;
        r.kind = model;
        r.baseGrade = baseGrade;
        r.powerClass = powerClass;
        r.lowLevel = new SupporterLevelRecord();
        r.highLevel = new SupporterLevelRecord();
        return r;
    }

    public static T Component<T>(string name) where T : Component
    {
        return Make<T>(name);
    }

    public static AttribBonusData Bonus(int index, int amount)
    {
        AttribBonusData b = new AttribBonusData();
        b.index = index;
        b.amount = amount;
        return b;
    }

    public static DataTableSet Set(params DataTable[] entries)
    {
        DataTableSet set = Make<DataTableSet>("Set");
        set.entries = entries;
        return set;
    }

    sealed class Cleanup : System.IDisposable
    {
        public void Dispose() { DestroyAll(); }
    }

    // Destroys what the test made when it ends.
    public static System.IDisposable Scope()
    {
        return new Cleanup();
    }

    public static void DestroyAll()
    {
        foreach (GameObject go in made)
            if (go != null)
                Object.DestroyImmediate(go);
        made.Clear();
    }
}
