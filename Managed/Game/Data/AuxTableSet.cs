using VornaEngine;

// The stage definitions, indexed by id at start-up from the first id 401.
public class AuxTableSet : MonoBehaviour, IDataTableIndex
{
    public StageDataTable[] entries;
    public int baseId = 401;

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
    public StageDataTable[] GetEntryArray() { return entries; }
    public IDataTableEntry[] GetEntries() { return entries; }
    public void SetIndex(IDataTableEntry[] index) { entries = DefinitionIndex.Place<StageDataTable>(index); }

    public void SetEntries(StageDataTable[] source)
    {
        entries = DefinitionIndex.Copy(source);
    }

    public IDataTableEntry Find(int id)
    {
        return LocateEntry(id);
    }

    public StageDataTable LocateEntry(int id)
    {
        return DefinitionIndex.Locate(entries, baseId, id);
    }
}
