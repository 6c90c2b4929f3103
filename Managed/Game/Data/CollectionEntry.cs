// A list entry of the collection screens, marked when the player owns it.
public class CollectionEntry : ItemCharSupporterInfo
{
    public bool owned;
}
