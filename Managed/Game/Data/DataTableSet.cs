using System.Collections;
using System.Collections.Generic;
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

    IEnumerable<ILoadableResource> Records()
    {
        return entries;
    }

    public IEnumerator LoadResources()
    {
        return LoadableGroup.Load(Records());
    }

    public void Release()
    {
        LoadableGroup.Each(Records(), r => r.Release());
    }

    public void Retain()
    {
        LoadableGroup.Each(Records(), r => r.Retain());
    }

    public bool IsLoaded()
    {
        return LoadableGroup.All(Records(), r => r.IsLoaded());
    }

    public bool IsFinished()
    {
        return LoadableGroup.All(Records(), r => r.IsFinished());
    }

    public bool IsLoading()
    {
        return LoadableGroup.Any(Records(), r => r.IsLoading());
    }
}
