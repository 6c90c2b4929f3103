using System.Collections;
using System.Collections.Generic;
using VornaEngine;

// The supporter definitions, indexed by id at start-up from the first id 3001.
public class SupporterTableSet : MonoBehaviour, IDataTableIndex, ILoadableResource
{
    public SupporterDataTable[] entries;
    public int baseId = 3001;

    void Awake()
    {
        BuildIndex();
    }

    // Checks the definitions, then places each at id - first id (the first id only moves down).
    public bool BuildIndex()
    {
        if (entries != null)
            foreach (SupporterDataTable e in entries)
                if (DataTableBase.IsPresent(e))
                    e.CheckFields();
        return DataTableBase.BuildIndex(this);
    }

    public int GetBaseId() { return baseId; }
    public void SetBaseId(int value) { baseId = value; }
    public SupporterDataTable[] GetEntryArray() { return entries; }
    public IDataTableEntry[] GetEntries() { return entries; }
    public void SetIndex(IDataTableEntry[] index) { entries = DefinitionIndex.Place<SupporterDataTable>(index); }

    public void SetEntries(SupporterDataTable[] source)
    {
        entries = DefinitionIndex.Copy(source);
    }

    public IDataTableEntry Find(int id)
    {
        return LocateEntry(id);
    }

    public SupporterDataTable LocateEntry(int id)
    {
        return DefinitionIndex.Locate(entries, baseId, id);
    }

    IEnumerable<ILoadableResource> Members()
    {
        return entries;
    }

    public IEnumerator LoadResources() { return LoadableGroup.Load(Members()); }
    public void Release() { LoadableGroup.Each(Members(), m => m.Release()); }
    public void Retain() { LoadableGroup.Each(Members(), m => m.Retain()); }
    public bool IsLoaded() { return LoadableGroup.All(Members(), m => m.IsLoaded()); }
    public bool IsFinished() { return LoadableGroup.All(Members(), m => m.IsFinished()); }
    public bool IsLoading() { return LoadableGroup.Any(Members(), m => m.IsLoading()); }
}
