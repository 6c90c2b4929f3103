// What the collection list opens for: the collection key, its entry, the opening widget and the
// pick modes; fields the opener leaves read as null, false or 0.
public class ListEntryParam
{
    public string key;
    public object entry;
    public string origin;
    public bool flag0;
    public bool pickForUpgrade;
    public bool pickForInsert;
    public bool pickForChoice;
    public int category;
    public bool browse;
}
