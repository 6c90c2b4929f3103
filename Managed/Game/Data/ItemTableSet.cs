using System.Collections;
using System.Collections.Generic;
using VornaEngine;

// The item definitions, indexed by id at start-up from the first id 4001.
public class ItemTableSet : MonoBehaviour, IDataTableIndex, ILoadableResource
{
    public ItemDataTable[] entries;
    public int baseId = 4001;

    void Awake()
    {
        BuildIndex();
    }

    // Checks the definitions, then places each at id - first id (the first id only moves down).
    public bool BuildIndex()
    {
        if (entries != null)
            foreach (ItemDataTable e in entries)
                if (DataTableBase.IsPresent(e))
                    e.CheckFields();
        return DataTableBase.BuildIndex(this);
    }

    public int GetBaseId() { return baseId; }
    public void SetBaseId(int value) { baseId = value; }
    public ItemDataTable[] GetEntryArray() { return entries; }
    public IDataTableEntry[] GetEntries() { return entries; }
    public void SetIndex(IDataTableEntry[] index) { entries = DefinitionIndex.Place<ItemDataTable>(index); }

    public void SetEntries(ItemDataTable[] source)
    {
        entries = DefinitionIndex.Copy(source);
    }

    public IDataTableEntry Find(int id)
    {
        return LocateEntry(id);
    }

    public ItemDataTable LocateEntry(int id)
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
