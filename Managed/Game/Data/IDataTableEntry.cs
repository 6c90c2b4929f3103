// A data record with an id unique within its table.
public interface IDataTableEntry
{
    int GetId();
}
