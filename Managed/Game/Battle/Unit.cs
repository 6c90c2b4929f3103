using System.Collections.Generic;
using VornaEngine;

// A combatant on the battle field: its side, liveness and the lists it is registered in.
public class Unit : MonoBehaviour, IAttacker, IAttacked
{
    public CharacterBase character;
    public EffectBehaviour weaponEffect;
    public List<Unit> group;
    public int Side;
    public bool IsAlive;

    public static readonly List<Unit> AllUnits = new List<Unit>();
    public static int UnitLayers;

    void Awake()
    {
        if (character == null)
            character = GetComponent<CharacterBase>();
    }

    public static Unit FromCollider(Collider collider)
    {
        return collider != null ? collider.gameObject.GetComponent<Unit>() : null;
    }

    public static bool IsHostile(int a, int b)
    {
        return ((a ^ b) & ~1) != 0;
    }

    public bool IsSameObject(IAttacked other)
    {
        return ReferenceEquals(this, other);
    }

    public static Transform FindChild(Transform parent, string name)
    {
        return parent != null ? parent.Find(name) : null;
    }

    public static Transform FindChildRecursive(Transform root, string name)
    {
        if (root == null)
            return null;
        foreach (Transform child in root)
        {
            if (child.name == name)
                return child;
            Transform found = FindChildRecursive(child, name);
            if (found != null)
                return found;
        }
        return null;
    }

    public virtual void SetupModel(ICharacterDefinition definition)
    {
    }

    // Back into the registers at the start of a life or after a revival.
    public void Activate()
    {
        if (!AllUnits.Contains(this))
            AllUnits.Add(this);
        if (!CombatantRegistry.Combatants.Contains(this))
            CombatantRegistry.Combatants.Add(this);
        IsAlive = gameObject.active && enabled && !(character != null && character.IsDead);
    }

    public GameObject GetGameObject()
    {
        return gameObject;
    }

    public Transform GetTransform()
    {
        return transform;
    }

    public ICharacter GetCharacter()
    {
        return character;
    }

    bool IAttacked.IsAlive()
    {
        return IsAlive;
    }

    // Mode 0x20 compares the sides alone; other modes match the relation of the asker to this unit.
    public bool IsHostileTo(IAttacker attacker, int side, int mode)
    {
        if (mode == 0x20)
            return IsHostile(Side, side);
        if (mode == 0)
            return false;
        if (mode == 0xFF)
            return true;
        Unit asker = attacker as Unit;
        int relation;
        if (asker != null && ReferenceEquals(asker, this))
            relation = 0x01;
        else if (asker != null && group != null && ReferenceEquals(asker.group, group))
            relation = 0x02;
        else if (side == Side)
            relation = 0x04;
        else if (!IsHostile(side, Side))
            relation = 0x08;
        else
            relation = 0x20;
        return (mode & relation) != 0;
    }
}
