using VornaEngine;

// The battle HUD of the tutorial tests: its stick and buttons, the state the test sets and the
// masks the tutorial sets.
public class SceneHud : MonoBehaviour, ITutorialHud
{
    public int state;
    public Unit player;
    public VirtualStick stick;
    public GUITexture[] buttons;
    public bool extraEnabled = true;
    public bool locked;
    public bool supporterSkills;
    public bool panelEnabled, firstButtonEnabled, panelOpen;
    public int enabledMask = 0xFFFF;
    public int highlightMask;

    public int BattleState { get { return state; } }
    public Unit PlayerUnit { get { return player; } }
    public VirtualStick Stick { get { return stick; } }
    public bool ExtraControlEnabled { get { return extraEnabled; } set { extraEnabled = value; } }
    public bool TutorialLocked { get { return locked; } set { locked = value; } }
    public bool HasSupporterSkills { get { return supporterSkills; } }
    public bool ItemPanelEnabled { get { return panelEnabled; } }
    public bool FirstItemButtonEnabled { get { return firstButtonEnabled; } }
    public bool ItemPanelOpen { get { return panelOpen; } }

    // Button i is drawn greyed while its bit (1 << i) is clear.
    public void SetLockMask(int enabledBits)
    {
        enabledMask = enabledBits;
        if (buttons == null)
            return;
        for (int i = 0; i < buttons.Length; i++)
            if (buttons[i] != null)
                buttons[i].color = (enabledBits & (1 << i)) != 0 ? new Color(0.5f, 0.5f, 0.5f, 0.5f) : new Color(0.25f, 0.25f, 0.25f, 0.5f);
    }

    public void SetHighlightMask(int bits)
    {
        highlightMask = bits;
    }

    public string Now { get { return enabledMask.ToString("X") + "/" + highlightMask.ToString("X"); } }
}
