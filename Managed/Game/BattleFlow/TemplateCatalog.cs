using VornaEngine;

// The templates the game data makes new items, characters and supporters from, by definition id.
public class TemplateCatalog : MonoBehaviour, IContentLookup
{
    public static readonly int[] StepCounts = { 10, 30, 99 };

    public TemplateCatalogEntry[] entries;

    TemplateCatalogEntry Find(int id)
    {
        if (entries == null)
            return null;
        foreach (TemplateCatalogEntry e in entries)
        {
            if (e != null && DataTableBase.IsPresent(e.key) && e.key.GetId() == id)
                return e;
        }
        return null;
    }

    // A new item of the entry's item definition: count 1, grade 0.
    public InvItemData ItemById(int id)
    {
        TemplateCatalogEntry e = Find(id);
        return e != null && DataTableBase.IsPresent(e.item) ? InvItemData.CreateCopy(e.item, 1, 0) : null;
    }

    public CharAttrib CharacterById(int id)
    {
        TemplateCatalogEntry e = Find(id);
        DataTable record = e != null && DataTableBase.IsPresent(e.unit) ? e.unit as DataTable : null;
        return record != null ? CharAttrib.CreateSnapshot(record, 0) : null;
    }

    public SupporterAttrib SupporterById(int id)
    {
        TemplateCatalogEntry e = Find(id);
        SupporterDataTable record = e != null && DataTableBase.IsPresent(e.unit) ? e.unit as SupporterDataTable : null;
        return record != null ? SupporterAttrib.CreateSnapshot(record, 0) : null;
    }
}
