// Opens the receiving screen at a named page, mode or request.
public class ScreenKeyParam
{
    public string key;
}
