using VornaEngine;

// A real touch button whose own input step is muted: the test sets its taps and holds.
public class FakeHudButton : GuiButton
{
    void Update()
    {
    }

    public bool Tapped
    {
        set
        {
            changed = value;
            releasedInside = value;
            isDown = false;
            heldFrames = 1;
            pressTime = Time.realtimeSinceStartup;
        }
    }

    public bool Held
    {
        set { isDown = value; changed = false; }
    }

    public bool Enabled { get { return enabled; } set { enabled = value; } }
    public bool Locked { get { return inputLocked; } }
    public bool Toggle { get { return toggled; } set { toggled = value; } }
    public Color Normal { get { return normalColor; } }
    public Color Disabled { get { return disabledColor; } }
    public Color Current { get { return guiTexture.color; } }
}
