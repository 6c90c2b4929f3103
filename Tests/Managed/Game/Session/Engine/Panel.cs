// A panel handle a test closes by hand.
public class Panel : IPanelHandle
{
    public bool isClosed;

    public bool closed { get { return isClosed; } }
}
