// The supporter definitions, from the first id 3001.
public class SupporterTableSet : LoadableDefinitionSet<SupporterDataTable>
{
    public SupporterTableSet() : base(3001)
    {
    }

    protected override void CheckDefinition(SupporterDataTable definition)
    {
        definition.CheckFields();
    }
}
