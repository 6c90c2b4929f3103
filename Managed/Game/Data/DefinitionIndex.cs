using System;

// The lookups every definition set shares: the entry at id - first id, and copied entry arrays.
public static class DefinitionIndex
{
    public static T Locate<T>(T[] entries, int firstId, int id) where T : class
    {
        if (entries == null || id < firstId || (long)id - firstId >= entries.Length)
            return null;
        return entries[id - firstId];
    }

    public static T[] Copy<T>(T[] source)
    {
        if (source == null)
            return null;
        T[] copy = new T[source.Length];
        Array.Copy(source, copy, source.Length);
        return copy;
    }

    public static T[] Place<T>(IDataTableEntry[] index) where T : class
    {
        T[] placed = new T[index.Length];
        for (int i = 0; i < index.Length; i++)
            placed[i] = (T)index[i];
        return placed;
    }

    // Reports one definition field whose value lies outside its table.
    public static bool CheckRange(IDataTableEntry entry, string field, int value, int count)
    {
        if (value >= 0 && value < count)
            return true;
        VornaEngine.Debug.LogError(string.Format(System.Globalization.CultureInfo.InvariantCulture,
            RecordTexts.BadDefinitionField, entry.GetId(), field, value));
        return false;
    }

    public static bool CheckPairs(IDataTableEntry entry, string field, AttribBonusData[] pairs)
    {
        if (pairs == null)
            return true;
        foreach (AttribBonusData p in pairs)
            if (p != null && !CheckRange(entry, field, p.index, GameDataConstants.StatCount))
                return false;
        return true;
    }
}
