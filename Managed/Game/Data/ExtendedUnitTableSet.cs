using System.Collections;
using System.Collections.Generic;
using VornaEngine;

// The extended unit definitions, indexed by id at start-up from the first id 2001.
public class ExtendedUnitTableSet : MonoBehaviour, IDataTableIndex, ILoadableResource
{
    public ExtendedUnitTable[] entries;
    public int baseId = 2001;

    void Awake()
    {
        BuildIndex();
    }

    // Places each definition at id - first id (the first id only moves down).
    public bool BuildIndex()
    {
        return DataTableBase.BuildIndex(this);
    }

    public int GetBaseId() { return baseId; }
    public void SetBaseId(int value) { baseId = value; }
    public ExtendedUnitTable[] GetEntryArray() { return entries; }
    public IDataTableEntry[] GetEntries() { return entries; }
    public void SetIndex(IDataTableEntry[] index) { entries = DefinitionIndex.Place<ExtendedUnitTable>(index); }

    public void SetEntries(ExtendedUnitTable[] source)
    {
        entries = DefinitionIndex.Copy(source);
    }

    public IDataTableEntry Find(int id)
    {
        return LocateEntry(id);
    }

    public ExtendedUnitTable LocateEntry(int id)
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
