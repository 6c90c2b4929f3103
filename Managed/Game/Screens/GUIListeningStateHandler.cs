// A screen that hears its replies only while it is up: leaving it or its end stops them.
public abstract class GUIListeningStateHandler : GUIStateHandler
{
    public override void OnLeave()
    {
        Subscribe(false);
    }

    void OnDestroy()
    {
        Subscribe(false);
    }

    // Called again with the same value it does nothing.
    protected abstract void Subscribe(bool on);
}
