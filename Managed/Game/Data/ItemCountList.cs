using System;
using VornaEngine;

// A list of (id, count) entries of the battle side; answers whether an item definition id has an
// entry with a count above 0.
public class ItemCountList : MonoBehaviour
{
    [Serializable]
    public class Entry
    {
        public int id;
        public int count;
    }

    public Entry[] entries = new Entry[0];

    public bool Check(int id)
    {
        if (entries == null)
            return false;
        foreach (Entry e in entries)
            if (e != null && e.id == id && e.count > 0)
                return true;
        return false;
    }
}
