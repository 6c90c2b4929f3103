using System.Collections.Generic;

// A battle HUD that records the masks the tutorial sets.
public class TestHud : IBattleHud
{
    public int State = 2;
    public Unit Player;
    public VirtualStick StickControl;
    public bool Extra = true;
    public bool Locked;
    public bool SupporterSkills;
    public bool PanelEnabled, FirstButtonEnabled, PanelOpen;
    public int Enabled = 0xFFFF, Highlight;
    public readonly List<string> Masks = new List<string>();

    public int BattleState { get { return State; } }
    public Unit PlayerUnit { get { return Player; } }
    public VirtualStick Stick { get { return StickControl; } }
    public bool ExtraControlEnabled { get { return Extra; } set { Extra = value; } }
    public bool TutorialLocked { get { return Locked; } set { Locked = value; } }
    public bool HasSupporterSkills { get { return SupporterSkills; } }
    public bool ItemPanelEnabled { get { return PanelEnabled; } }
    public bool FirstItemButtonEnabled { get { return FirstButtonEnabled; } }
    public bool ItemPanelOpen { get { return PanelOpen; } }

    public void SetLockMask(int enabledBits)
    {
        Enabled = enabledBits;
    }

    public void SetHighlightMask(int bits)
    {
        Highlight = bits;
    }

    // The masks as "enabled/highlight" in hexadecimal.
    public string Now { get { return Enabled.ToString("X") + "/" + Highlight.ToString("X"); } }
}
