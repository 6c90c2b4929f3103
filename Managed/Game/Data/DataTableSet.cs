using System.Collections;
using VornaEngine;

// The table of character records, indexed by id at start-up; resource operations go to every record.
public class DataTableSet : MonoBehaviour, IDataTableIndex, ILoadableResource
{
    public DataTable[] entries;
    public int baseId = 1001;

    void Awake()
    {
        BuildIndex();
    }

    public bool BuildIndex()
    {
        return DataTableBase.BuildIndex(this);
    }

    public int GetBaseId()
    {
        return baseId;
    }

    public void SetBaseId(int value)
    {
        baseId = value;
    }

    public IDataTableEntry[] GetEntries()
    {
        return entries;
    }

    public void SetIndex(IDataTableEntry[] index)
    {
        DataTable[] placed = new DataTable[index.Length];
        for (int i = 0; i < index.Length; i++)
            placed[i] = (DataTable)index[i];
        entries = placed;
    }

    public IDataTableEntry Find(int id)
    {
        return LocateEntry(id);
    }

    public DataTable LocateEntry(int id)
    {
        if (entries == null || id < baseId || (long)id - baseId >= entries.Length)
            return null;
        return entries[id - baseId];
    }

    public IEnumerator LoadResources()
    {
        if (entries == null)
            yield break;
        foreach (DataTable record in (DataTable[])entries.Clone())
        {
            if (record == null)
                continue;
            IEnumerator routine = record.LoadResources();
            while (routine.MoveNext())
                yield return routine.Current;
        }
    }

    public void Release()
    {
        if (entries == null)
            return;
        foreach (DataTable record in entries)
            if (record != null)
                record.Release();
    }

    public void Retain()
    {
        if (entries == null)
            return;
        foreach (DataTable record in entries)
            if (record != null)
                record.Retain();
    }

    public bool IsLoaded()
    {
        if (entries != null)
            foreach (DataTable record in entries)
                if (record != null && !record.IsLoaded())
                    return false;
        return true;
    }

    public bool IsFinished()
    {
        if (entries != null)
            foreach (DataTable record in entries)
                if (record != null && !record.IsFinished())
                    return false;
        return true;
    }

    public bool IsLoading()
    {
        if (entries != null)
            foreach (DataTable record in entries)
                if (record != null && record.IsLoading())
                    return true;
        return false;
    }
}
