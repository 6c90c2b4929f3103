// One entry of a list of rewards: a character, an item or a supporter.
public class ItemCharSupporterInfo
{
    public CharAttrib character;
    public InvItemData item;
    public SupporterAttrib supporter;

    public void InitWithCharacter(CharAttrib c)
    {
        character = c;
    }

    public void InitWithItem(InvItemData i)
    {
        item = i;
    }
}
