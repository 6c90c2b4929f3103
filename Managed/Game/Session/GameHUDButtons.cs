using System;
using System.Globalization;
using VornaEngine;

// The handlers of the HUD's own buttons: pause, the item panel and slots, the members, give
// up, leave and idle.
public partial class GameHUD
{
    public void OnPauseButton(GuiButton b)
    {
        if (state == 2 && b.IsDown())
        {
            SetState(3);
            Time.timeScale = 0;
            PlaySound(clickSound);
        }
        else if (state == 3 && b.IsDown())
        {
            SetState(2);
            Time.timeScale = 1;
            PlaySound(clickSound);
        }
        ApplyToggleLook(b);
    }

    public void OnItemPanelButton(GuiButton b)
    {
        if (state != 2 || !b.IsDown())
            return;
        PlaySound(clickSound);
        bool open = b.IsToggled();
        foreach (HUDItemSlot slot in itemSlots)
        {
            if (slot == null || slot.itemId == 0)
                continue;
            if (open)
                Enable(slot.button, Time.time >= slot.cooldownEnd && !slot.awaitingConfirmation && IsOwned(slot.itemId)
                    && Bit(LockItemSlots));
            if (Time.time < slot.cooldownEnd)
            {
                int left = Mathf.FloorToInt(slot.cooldownEnd - Time.time);
                if (left != slot.shownCooldown)
                {
                    slot.shownCooldown = left;
                    SetText(slot.cooldownText, left.ToString(CultureInfo.InvariantCulture));
                }
            }
            else
            {
                SetText(slot.cooldownText, "");
                slot.shownCooldown = -1;
            }
            ShowOwn(slot.icon, open);
        }
        slotRefreshDue = Time.time;
        ApplyToggleLook(b);
    }

    public void OnGiveUpButton(GuiButton b)
    {
        if (!b.IsTap())
            return;
        GiveUp();
        Show(continuePanel, false);
    }

    public void OnLeaveButton(GuiButton b)
    {
        if (!b.IsTap())
            return;
        ClearUnits();
        // Loading the next level must not leave the game frozen.
        Time.timeScale = 1;
        if (GameAssets.UseLoadingScreen && SceneRoute.LoadWith != null)
            SceneRoute.LoadWith(HudTexts.LeaveLevel, null);
        else
            SceneRoute.LoadLevel(HudTexts.LeaveLevel);
    }

    public void OnIdleButton(GuiButton b)
    {
    }

    public void OnMemberButton(GuiButton b)
    {
        if (state != 2 || !b.IsTap() || !(b.tag is int))
            return;
        int i = (int)b.tag;
        if (!IsSelectableMember(i))
            return;
        SelectMember(i);
        PlaySound(clickSound);
    }

    public void OnItemSlotButton(GuiButton b)
    {
        if (state != 2 || !(b.tag is int) || !b.IsTap())
            return;
        int i = (int)b.tag;
        if (i < 0 || i >= itemSlots.Length || itemSlots[i] == null || itemSlots[i].itemId == 0)
            return;
        if (selectedUnit == null || !selectedUnit.IsAlive)
            return;
        HUDItemSlot slot = itemSlots[i];
        if (UseSlotItem(i))
        {
            slot.uses += 1;
            if (data != null)
                SetText(slot.countText, Math.Min(data.ItemCount(slot.itemId), 99).ToString(CultureInfo.InvariantCulture));
        }
        Enable(slot.button, Time.time >= slot.cooldownEnd && !slot.awaitingConfirmation && IsOwned(slot.itemId));
        slotRefreshDue = Time.time;
        PlaySound(clickSound);
    }
}
