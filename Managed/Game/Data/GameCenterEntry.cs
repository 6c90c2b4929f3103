// A two-text entry of the score service's tables 1 and 3.
public class GameCenterEntry
{
    public string first;
    public string second;

    public GameCenterEntry(string first, string second)
    {
        this.first = first;
        this.second = second;
    }
}
