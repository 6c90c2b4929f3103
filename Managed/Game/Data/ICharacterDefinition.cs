// What a character is built from, as far as the character base reads it.
public interface ICharacterDefinition
{
    // One cooldown slot per skill plus one for the item skill.
    ActionData[] Skills { get; }

    int Stagger { get; }
}
