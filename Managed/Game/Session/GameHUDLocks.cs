using System.Collections.Generic;
using VornaEngine;

// The input locks and the highlight of the controls.
public partial class GameHUD
{
    public int GetLockMask()
    {
        return lockMask;
    }

    public void SetLockMask(int mask)
    {
        lockMask = mask;
        Enable(pauseButton, Bit(LockPause));
        Enable(movePad, Bit(LockMovePad));
        foreach (GuiButton b in actionButtons)
            Enable(b, Bit(LockMovePad));
        Enable(attackButton, Bit(LockAttack));
        CopyAttackColour();
        Enable(skillButton, Bit(LockSkill) && IsSkillUsable());
        Enable(supporterButton, Bit(LockSupporter) && HasSupporterSkills);
        Enable(itemPanelButton, Bit(LockItemPanel) && HasEmptyItemSlot());
        foreach (HUDItemSlot slot in itemSlots)
            if (slot != null)
                Enable(slot.button, Bit(LockItemSlots) && IsSlotUsable(slot));
        for (int i = 0; i < memberButtons.Length; i++)
            Enable(memberButtons[i], Bit(LockMembers) && IsSelectableMember(i));
        Enable(extraButton, Bit(LockExtra));
    }

    // A set bit of the lock mask lets its group react.
    bool Bit(int bit)
    {
        return (lockMask & bit) != 0;
    }

    void CopyAttackColour()
    {
        if (attackButton != null && attackButton.guiTexture != null && portrait != null)
            portrait.color = attackButton.guiTexture.color;
    }

    bool IsSkillUsable()
    {
        return selectedUnit != null && selectedUnit.IsAlive;
    }

    bool HasEmptyItemSlot()
    {
        foreach (HUDItemSlot slot in itemSlots)
            if (slot != null && slot.itemId == 0)
                return true;
        return false;
    }

    static bool IsSlotUsable(HUDItemSlot slot)
    {
        return slot.itemId != 0 && Time.time >= slot.cooldownEnd && !slot.awaitingConfirmation && IsOwned(slot.itemId);
    }

    static bool IsOwned(int itemId)
    {
        return data == null || data.ItemCount(itemId) > 0;
    }

    bool IsSelectableMember(int i)
    {
        Unit u = MemberUnit(i);
        return HudParty.IsAlive(u) && u != selectedUnit;
    }

    Unit MemberUnit(int i)
    {
        if (partyUnits != null && i < partyUnits.Count)
            return partyUnits[i];
        int ally = i - allyButtonOffset;
        if (allyUnits != null && ally >= 0 && ally < allyUnits.Count)
            return allyUnits[ally];
        return null;
    }

    public void SetHighlightMask(int mask)
    {
        highlightMask = mask;
        foreach (KeyValuePair<int, object> c in Blinkable())
            if ((mask & c.Key) == 0)
                Rest(c.Value, c.Key == HighlightPips);
        CopyAttackColour();
    }

    // One blink step: a saw from the normal to the dimmed disabled colour once per real second,
    // so the blink runs while the game is paused.
    public void StepHighlight()
    {
        float t = 1.0f - Mathf.Repeat(Time.realtimeSinceStartup, 1.0f) / 1.0f;
        foreach (KeyValuePair<int, object> c in Blinkable())
            if ((highlightMask & c.Key) != 0)
                Blink(c.Value, t);
        CopyAttackColour();
    }

    IEnumerable<KeyValuePair<int, object>> Blinkable()
    {
        yield return new KeyValuePair<int, object>(LockMovePad, movePad);
        yield return new KeyValuePair<int, object>(LockAttack, attackButton);
        yield return new KeyValuePair<int, object>(LockSkill, skillButton);
        yield return new KeyValuePair<int, object>(LockSupporter, supporterButton);
        yield return new KeyValuePair<int, object>(LockExtra, extraButton);
        foreach (GuiButton b in actionButtons)
            yield return new KeyValuePair<int, object>(HighlightActionButtons, b);
        yield return new KeyValuePair<int, object>(LockItemPanel, itemPanelButton);
        foreach (HUDItemSlot slot in itemSlots)
            if (slot != null)
                yield return new KeyValuePair<int, object>(LockItemSlots, slot.button);
        foreach (GuiButton b in memberButtons)
            yield return new KeyValuePair<int, object>(LockMembers, b);
        yield return new KeyValuePair<int, object>(HighlightGauge, healthGauge);
        foreach (GUITexture pip in pips)
            yield return new KeyValuePair<int, object>(HighlightPips, pip);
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
