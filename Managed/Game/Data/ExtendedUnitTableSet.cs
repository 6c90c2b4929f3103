// The extended unit definitions, from the first id 2001.
public class ExtendedUnitTableSet : LoadableDefinitionSet<ExtendedUnitTable>
{
    public ExtendedUnitTableSet() : base(2001)
    {
    }
}
