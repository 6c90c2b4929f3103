using System.Collections.Generic;

// Records what the army battle's result screen tells its flow.
public class RecordingFlow : IFlowResultOwner
{
    public readonly List<string> Calls = new List<string>();

    public void OnResultShown() { Calls.Add("shown"); }
    public void OnPanelChosen(int panel) { Calls.Add("chosen " + panel); }
    public void OnPanelStopped(int panel) { Calls.Add("stopped " + panel); }
    public void OnExtraDrawStopped() { Calls.Add("extra stopped"); }

    public int Count(string call)
    {
        int n = 0;
        foreach (string c in Calls)
            if (c == call)
                n++;
        return n;
    }
}
