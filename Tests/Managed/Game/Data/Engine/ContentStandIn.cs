using VornaEngine;

// Answers the item lookup for one definition id and counts every question.
public class ContentStandIn : MonoBehaviour, IContentLookup
{
    public ItemDataTable item;
    public int asked;

    public InvItemData ItemById(int id)
    {
        asked++;
        return item != null && item.id == id ? InvItemData.CreateCopy(item, 1, 0) : null;
    }

    public CharAttrib CharacterById(int id)
    {
        asked++;
        return null;
    }

    public SupporterAttrib SupporterById(int id)
    {
        asked++;
        return null;
    }
}
