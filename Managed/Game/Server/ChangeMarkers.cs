// The three change markers of a result: the item, character and supporter uid texts that gate the
// lists of its request.
public class ChangeMarkers
{
    public string M25;
    public string M117;
    public string M118;
}
