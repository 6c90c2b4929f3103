// The three change markers of a result: the item, character and supporter uid texts that gate the
// lists of its request (each the no-change text when nothing of its kind was granted).
public class ChangeMarkers
{
    public string ItemUid;
    public string CharacterUid;
    public string SupporterUid;
}
