using VornaEngine;

// Records of (identifier, count, value) that tell whether something is available.
public class CountedEntryTable : MonoBehaviour
{
    public CountedEntry[] entries;

    public CountedEntry FindEntry(int id)
    {
        if (entries == null)
            return null;
        foreach (CountedEntry e in entries)
            if (e != null && e.id == id)
                return e;
        return null;
    }

    public Object GetAvailableValue(int id)
    {
        CountedEntry e = FindAvailable(id);
        return e != null ? e.value : null;
    }

    public bool HasAvailable(int id)
    {
        return FindAvailable(id) != null;
    }

    CountedEntry FindAvailable(int id)
    {
        if (entries == null)
            return null;
        foreach (CountedEntry e in entries)
            if (e != null && e.id == id && e.count > 0)
                return e;
        return null;
    }
}
