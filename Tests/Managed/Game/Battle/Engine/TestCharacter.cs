using VornaEngine;

// A character whose base, definition and extra modifiers a test sets.
public class TestCharacter : CharacterBase
{
    public UnitAttrib Base = new UnitAttrib();
    public TestDefinition Definition;
    public int[] Extra = new int[44];
    public int Kills;
    public int Loads;
    public int Ticks;

    public override void LoadBaseAttributes()
    {
        Loads++;
        BaseAttrib.CopyFrom(Base);
        BaseLoaded = true;
    }

    public override ICharacterDefinition GetDefinition()
    {
        return Definition;
    }

    public override void CollectModifiers()
    {
        base.CollectModifiers();
        for (int i = 0; i < Extra.Length; i++)
            Modifiers[i] += Extra[i];
    }

    public override void Tick()
    {
        Ticks++;
        base.Tick();
    }

    public override void NotifyKill()
    {
        Kills++;
    }

    public void SetExtra(int slot, int value)
    {
        Extra[slot] = value;
        InvalidateModifiers();
    }
}
