using System.Collections.Generic;
using VornaEngine;

// The input locks and the highlight of the battle's controls: a set lock bit lets its group
// react, a set highlight bit makes it blink in real time, so also while the game is paused.
public class HudLocks
{
    readonly GameHUD hud;

    public HudLocks(GameHUD hud)
    {
        this.hud = hud;
    }

    public void SetLockMask(int mask)
    {
        hud.lockMask = mask;
        HudControls.Enable(hud.pauseButton, Bit(GameHUD.LockPause));
        HudControls.Enable(hud.movePad, Bit(GameHUD.LockMovePad));
        foreach (GuiButton b in hud.actionButtons)
            HudControls.Enable(b, Bit(GameHUD.LockMovePad));
        HudControls.Enable(hud.attackButton, Bit(GameHUD.LockAttack));
        CopyAttackColour();
        HudControls.Enable(hud.skillButton, Bit(GameHUD.LockSkill) && IsSkillUsable());
        HudControls.Enable(hud.supporterButton, Bit(GameHUD.LockSupporter) && hud.HasSupporterSkills);
        HudControls.Enable(hud.itemPanelButton, Bit(GameHUD.LockItemPanel) && HasEmptyItemSlot());
        foreach (HUDItemSlot slot in hud.itemSlots)
            if (slot != null)
                HudControls.Enable(slot.button, Bit(GameHUD.LockItemSlots) && IsSlotUsable(slot));
        for (int i = 0; i < hud.memberButtons.Length; i++)
            HudControls.Enable(hud.memberButtons[i], Bit(GameHUD.LockMembers) && IsSelectableMember(i));
        HudControls.Enable(hud.extraButton, Bit(GameHUD.LockExtra));
    }

    // A set bit of the lock mask lets its group react.
    public bool Bit(int bit)
    {
        return (hud.lockMask & bit) != 0;
    }

    void CopyAttackColour()
    {
        if (hud.attackButton != null && hud.attackButton.guiTexture != null && hud.portrait != null)
            hud.portrait.color = hud.attackButton.guiTexture.color;
    }

    bool IsSkillUsable()
    {
        return hud.selectedUnit != null && hud.selectedUnit.IsAlive;
    }

    bool HasEmptyItemSlot()
    {
        foreach (HUDItemSlot slot in hud.itemSlots)
            if (slot != null && slot.itemId == 0)
                return true;
        return false;
    }

    static bool IsSlotUsable(HUDItemSlot slot)
    {
        return slot.itemId != 0 && Time.time >= slot.cooldownEnd && !slot.awaitingConfirmation && IsOwned(slot.itemId);
    }

    public static bool IsOwned(int itemId)
    {
        return GameHUD.data == null || GameHUD.data.ItemCount(itemId) > 0;
    }

    public bool IsSelectableMember(int i)
    {
        Unit u = MemberUnit(i);
        return HudParty.IsAlive(u) && u != hud.selectedUnit;
    }

    Unit MemberUnit(int i)
    {
        if (hud.partyUnits != null && i < hud.partyUnits.Count)
            return hud.partyUnits[i];
        int ally = i - hud.allyButtonOffset;
        if (hud.allyUnits != null && ally >= 0 && ally < hud.allyUnits.Count)
            return hud.allyUnits[ally];
        return null;
    }

    public void SetHighlightMask(int mask)
    {
        hud.highlightMask = mask;
        foreach (KeyValuePair<int, object> c in Blinkable())
            if ((mask & c.Key) == 0)
                Rest(c.Value, c.Key == GameHUD.HighlightPips);
        CopyAttackColour();
    }

    // One blink step: a saw from the normal to the dimmed disabled colour once per real second,
    // so the blink runs while the game is paused.
    public void StepHighlight()
    {
        float t = 1.0f - Mathf.Repeat(Time.realtimeSinceStartup, 1.0f) / 1.0f;
        foreach (KeyValuePair<int, object> c in Blinkable())
            if ((hud.highlightMask & c.Key) != 0)
                Blink(c.Value, t);
        CopyAttackColour();
    }

    IEnumerable<KeyValuePair<int, object>> Blinkable()
    {
        yield return new KeyValuePair<int, object>(GameHUD.LockMovePad, hud.movePad);
        yield return new KeyValuePair<int, object>(GameHUD.LockAttack, hud.attackButton);
        yield return new KeyValuePair<int, object>(GameHUD.LockSkill, hud.skillButton);
        yield return new KeyValuePair<int, object>(GameHUD.LockSupporter, hud.supporterButton);
        yield return new KeyValuePair<int, object>(GameHUD.LockExtra, hud.extraButton);
        foreach (GuiButton b in hud.actionButtons)
            yield return new KeyValuePair<int, object>(GameHUD.HighlightActionButtons, b);
        yield return new KeyValuePair<int, object>(GameHUD.LockItemPanel, hud.itemPanelButton);
        foreach (HUDItemSlot slot in hud.itemSlots)
            if (slot != null)
                yield return new KeyValuePair<int, object>(GameHUD.LockItemSlots, slot.button);
        foreach (GuiButton b in hud.memberButtons)
            yield return new KeyValuePair<int, object>(GameHUD.LockMembers, b);
        yield return new KeyValuePair<int, object>(GameHUD.HighlightGauge, hud.healthGauge);
        foreach (GUITexture pip in hud.pips)
            yield return new KeyValuePair<int, object>(GameHUD.HighlightPips, pip);
    }

    static void Rest(object o, bool grey)
    {
        GuiButton b = o as GuiButton;
        VirtualStick stick = o as VirtualStick;
        GUIGauge g = o as GUIGauge;
        GUITexture pip = o as GUITexture;
        if (pip != null)
            pip.color = Color.gray * 0.5f;
        else if (b != null && b.guiTexture != null)
            b.guiTexture.color = (b.enabled ? b.GetNormalColor() : b.GetDisabledColor()) * 0.5f;
        else if (stick != null)
            Tint(stick, (stick.enabled ? stick.EnabledColour : stick.DisabledColour) * 0.5f);
        else if (g != null && g.bar != null)
            g.bar.color = g.GetColor() * 0.5f;
    }

    static void Blink(object o, float t)
    {
        GuiButton b = o as GuiButton;
        VirtualStick stick = o as VirtualStick;
        GUIGauge g = o as GUIGauge;
        GUITexture pip = o as GUITexture;
        if (pip != null)
            pip.color = Color.Lerp(Color.gray * 0.5f, Color.gray, t);
        else if (b != null && b.guiTexture != null)
            b.guiTexture.color = Color.Lerp(b.GetDisabledColor() * 0.5f, b.GetNormalColor(), t);
        else if (stick != null)
            Tint(stick, Color.Lerp(stick.DisabledColour * 0.5f, stick.EnabledColour, t));
        else if (g != null && g.bar != null)
            g.bar.color = Color.Lerp(g.GetColor() * 0.5f, g.GetColor(), t);
    }

    static void Tint(VirtualStick stick, Color c)
    {
        if (stick.background != null)
            stick.background.color = c;
        if (stick.knob != null)
            stick.knob.color = c;
    }
}
