// A unit that remembers the definition its model was set up with.
public class TestUnit : Unit
{
    public ICharacterDefinition ModelDefinition;
    public int Activations;

    public override void SetupModel(ICharacterDefinition definition)
    {
        ModelDefinition = definition;
    }
}
