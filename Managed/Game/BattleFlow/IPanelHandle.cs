// A pop-up panel a battle screen opened.
public interface IPanelHandle
{
    bool closed { get; }
}
