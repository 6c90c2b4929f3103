// The stage definitions, from the first id 401.
public class AuxTableSet : DefinitionSet<StageDataTable>
{
    public AuxTableSet() : base(401)
    {
    }

    // Complete when every id from the first to the last one the table reaches has its stage.
    public bool IsComplete()
    {
        if (entries == null || entries.Length == 0)
            return false;
        foreach (StageDataTable stage in entries)
            if (!DataTableBase.IsPresent(stage))
                return false;
        return true;
    }
}
