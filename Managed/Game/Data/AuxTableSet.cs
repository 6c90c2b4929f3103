// The stage definitions, from the first id 401.
public class AuxTableSet : DefinitionSet<StageDataTable>
{
    public AuxTableSet() : base(401)
    {
    }
}
