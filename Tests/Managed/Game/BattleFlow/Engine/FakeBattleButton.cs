// A battle control that records how the flow manager shows it and is tapped by the test.
public class FakeBattleButton : IBattleButton
{
    public readonly string Name;
    public bool Shown;
    public bool Enabled;
    public bool TapPending;

    public FakeBattleButton(string name)
    {
        Name = name;
    }

    public void SetShown(bool shown) { Shown = shown; }
    public void SetPressed(bool enabled) { Enabled = enabled; }

    public bool IsTap()
    {
        bool t = TapPending;
        TapPending = false;
        return t;
    }

    public bool IsHeld() { return false; }

    public override string ToString()
    {
        return Name + (Shown ? " shown" : " hidden") + (Enabled ? " enabled" : " disabled");
    }
}
