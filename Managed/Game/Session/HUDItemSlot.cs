using VornaEngine;

// One quick-use item slot of the battle HUD.
[System.Serializable]
public class HUDItemSlot
{
    public GUITexture icon;
    public GuiButton button;
    public GUIText countText;
    public GUIText cooldownText;
    public int itemId;
    public float cooldownEnd;
    public int uses;
    public bool awaitingConfirmation;
    public int shownCount;
    public int shownCooldown;
}
