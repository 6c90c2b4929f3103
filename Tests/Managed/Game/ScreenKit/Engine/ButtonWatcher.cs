using System.Collections.Generic;
using VornaEngine;

// Polls a button after every update as its owners do and keeps what each frame's edges said,
// beside what its StateChanged handler heard.
public class ButtonWatcher : MonoBehaviour
{
    public GuiButton button;
    public readonly List<string> edges = new List<string>();
    public readonly List<string> events = new List<string>();

    public void Watch(GuiButton b)
    {
        button = b;
        b.StateChanged += sender => events.Add(Describe(sender));
    }

    static string Describe(GuiButton b)
    {
        if (b.WasPressed())
            return b.touchId >= 0 ? "pressed by a finger" : "pressed by " + b.touchId;
        return b.IsTap() ? "tap" : "released";
    }

    void LateUpdate()
    {
        if (button != null && button.changed)
            edges.Add(Describe(button));
    }
}
