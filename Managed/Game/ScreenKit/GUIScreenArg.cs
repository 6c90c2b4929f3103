// The usual argument of a screen change: the key or category that opened the screen.
public class GUIScreenArg
{
    public string name;

    public GUIScreenArg(string name)
    {
        this.name = name;
    }
}
