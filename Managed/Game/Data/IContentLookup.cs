// The three content lookups by item definition id; each answers a new record, or null.
public interface IContentLookup
{
    InvItemData ItemById(int id);
    CharAttrib CharacterById(int id);
    SupporterAttrib SupporterById(int id);
}
