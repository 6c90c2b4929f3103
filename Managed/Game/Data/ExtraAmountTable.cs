using System;
using VornaEngine;

// Pairs of (id, amount); the lookup answers whether some pair has the id and an amount above 0.
public class ExtraAmountTable : MonoBehaviour
{
    [Serializable]
    public class Pair
    {
        public int id;
        public int amount;
    }

    public Pair[] pairs = new Pair[0];

    public bool Lookup(int id)
    {
        if (pairs == null)
            return false;
        foreach (Pair p in pairs)
            if (p != null && p.id == id && p.amount > 0)
                return true;
        return false;
    }
}
