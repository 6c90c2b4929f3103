using System;

// One entry of the template catalog: the definition its id is looked up by, the item made from it
// and the character or supporter definition made from it.
[Serializable]
public class TemplateCatalogEntry
{
    public DataTableBase key;
    public ItemDataTable item;
    public DataTableBase unit;
}
