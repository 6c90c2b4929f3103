using System;

// A pop-up panel a battle screen can open: whether it is still open, and what follows its closing.
[Serializable]
public class PendingPanelState
{
    [NonSerialized] public IPanelHandle panel;
    [NonSerialized] public Action onFinished;

    public bool IsPending()
    {
        return DataTableBase.IsPresent(panel) && !panel.closed;
    }

    public void Finish()
    {
        panel = null;
        if (onFinished != null)
            onFinished();
    }
}
