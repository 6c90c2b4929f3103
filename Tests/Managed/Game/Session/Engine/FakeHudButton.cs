using System;
using VornaEngine;

// A HUD button whose taps and holds the test sets, recording its look.
public class FakeHudButton : MonoBehaviour, IHudControl
{
    public bool Tapped;
    public bool Held;
    public bool Enabled = true;
    public int EnableWrites;
    public bool Locked;
    public bool Toggle;
    public int ToggleLooks;
    public Color Normal = new Color(1, 1, 1, 1);
    public Color Disabled = new Color(0.2f, 0.2f, 0.2f, 1);
    public Color Current = new Color(1, 1, 1, 1);
    public object TagValue;
    public event Action<IHudControl> Clicked;

    public bool IsTapped { get { return Tapped; } }
    public bool IsHeld { get { return Held; } }
    public bool IsEnabled { get { return Enabled; } }
    public void SetPressed(bool enabled) { Enabled = enabled; EnableWrites++; }
    public bool InputLocked { get { return Locked; } set { Locked = value; } }
    public bool ToggleFlag { get { return Toggle; } set { Toggle = value; } }
    public void ApplyToggleLook() { ToggleLooks++; }
    public Color NormalColor { get { return Normal; } }
    public Color DisabledColor { get { return Disabled; } }
    public Color CurrentColor { get { return Current; } set { Current = value; } }
    public object Tag { get { return TagValue; } set { TagValue = value; } }

    public void Click()
    {
        if (Clicked != null)
            Clicked(this);
    }
}
