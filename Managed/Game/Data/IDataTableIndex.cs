// A table of records that the shared index builder can place at id - base id.
public interface IDataTableIndex
{
    int GetBaseId();
    void SetBaseId(int baseId);
    IDataTableEntry[] GetEntries();
    void SetIndex(IDataTableEntry[] index);
    IDataTableEntry Find(int id);
}
