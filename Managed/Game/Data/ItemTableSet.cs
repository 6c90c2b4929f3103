// The item definitions, from the first id 4001.
public class ItemTableSet : LoadableDefinitionSet<ItemDataTable>
{
    public ItemTableSet() : base(4001)
    {
    }

    protected override void CheckDefinition(ItemDataTable definition)
    {
        definition.CheckFields();
    }
}
