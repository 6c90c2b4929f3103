using VornaEngine;

// A set of definitions of one kind, indexed by id at start-up from its first id (which only moves
// down); ids outside [first id, first id + length) resolve to none.
public abstract class DefinitionSet<T> : MonoBehaviour, IDataTableIndex where T : MonoBehaviour, IDataTableEntry
{
    public T[] entries;
    public int baseId;

    protected DefinitionSet(int firstId)
    {
        baseId = firstId;
    }

    void Awake()
    {
        BuildIndex();
    }

    // Checks the definitions, then places each at id - first id.
    public bool BuildIndex()
    {
        if (entries != null)
            foreach (T e in entries)
                if (DataTableBase.IsPresent(e))
                    CheckDefinition(e);
        return DataTableBase.BuildIndex(this);
    }

    protected virtual void CheckDefinition(T definition)
    {
    }

    public int GetBaseId() { return baseId; }
    public void SetBaseId(int value) { baseId = value; }
    public T[] GetEntryArray() { return entries; }
    public IDataTableEntry[] GetEntries() { return entries; }
    public void SetIndex(IDataTableEntry[] index) { entries = DefinitionIndex.Place<T>(index); }

    public void SetEntries(T[] source)
    {
        entries = DefinitionIndex.Copy(source);
    }

    public IDataTableEntry Find(int id)
    {
        return LocateEntry(id);
    }

    public T LocateEntry(int id)
    {
        return DefinitionIndex.Locate(entries, baseId, id);
    }
}
