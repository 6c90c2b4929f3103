using System;
using System.Globalization;
using VornaEngine;

// The HUD's buttons: each wired to its handler on the HUD, and what the item panel, the item
// slots, the member buttons and the leave button do.
public class HudButtons
{
    readonly GameHUD hud;

    public HudButtons(GameHUD hud)
    {
        this.hud = hud;
    }

    public void Wire()
    {
        HudControls.Wire(hud.itemPanelButton, hud.OnItemPanelButton, null);
        HudControls.Wire(hud.pauseButton, hud.OnPauseButton, null);
        HudControls.Wire(hud.giveUpButton, hud.OnGiveUpButton, null);
        HudControls.Wire(hud.leaveButton, hud.OnLeaveButton, null);
        HudControls.Wire(hud.idleButton, hud.OnIdleButton, null);
        HudControls.Wire(hud.payContinueButton, hud.OnPayContinueButton, null);
        HudControls.Wire(hud.reviveItemButton, hud.OnReviveItemButton, null);
        HudControls.Wire(hud.supporterButton, hud.OnSupporterSkillButton, null);
        HudControls.Wire(hud.reviveBuyButton, hud.OnReviveBuyButton, null);
        HudControls.Wire(hud.reviveOfferCloseButton, hud.OnReviveOfferCloseButton, null);
        HudControls.Wire(hud.storeCloseButton, hud.OnStoreCloseButton, null);
        HudControls.Wire(hud.buyOfferButton, hud.OnBuyOfferButton, null);
        for (int i = 0; i < hud.productButtons.Length; i++)
            HudControls.Wire(hud.productButtons[i], hud.OnProductButton, i);
        for (int i = 0; i < hud.memberButtons.Length; i++)
            HudControls.Wire(hud.memberButtons[i], hud.OnMemberButton, i);
        for (int i = 0; i < hud.itemSlots.Length; i++)
            if (hud.itemSlots[i] != null)
                HudControls.Wire(hud.itemSlots[i].button, hud.OnItemSlotButton, i);
    }

    public void OnItemPanelButton(GuiButton b)
    {
        if (hud.state != 2 || !b.IsDown())
            return;
        hud.PlaySound(hud.clickSound);
        bool open = b.IsToggled();
        foreach (HUDItemSlot slot in hud.itemSlots)
        {
            if (slot == null || slot.itemId == 0)
                continue;
            if (open)
                HudControls.Enable(slot.button, Time.time >= slot.cooldownEnd && !slot.awaitingConfirmation && HudLocks.IsOwned(slot.itemId)
                    && hud.Locks.Bit(GameHUD.LockItemSlots));
            if (Time.time < slot.cooldownEnd)
            {
                int left = Mathf.FloorToInt(slot.cooldownEnd - Time.time);
                if (left != slot.shownCooldown)
                {
                    slot.shownCooldown = left;
                    HudControls.SetText(slot.cooldownText, left.ToString(CultureInfo.InvariantCulture));
                }
            }
            else
            {
                HudControls.SetText(slot.cooldownText, "");
                slot.shownCooldown = -1;
            }
            HudControls.ShowOwn(slot.icon, open);
        }
        hud.slotRefreshDue = Time.time;
        HudControls.ApplyToggleLook(b);
    }

    public void OnLeaveButton(GuiButton b)
    {
        if (!b.IsTap())
            return;
        hud.ClearUnits();
        // Loading the next level must not leave the game frozen.
        Time.timeScale = 1;
        if (GameAssets.UseLoadingScreen && SceneRoute.LoadWith != null)
            SceneRoute.LoadWith(HudTexts.LeaveLevel, null);
        else
            SceneRoute.LoadLevel(HudTexts.LeaveLevel);
    }

    public void OnMemberButton(GuiButton b)
    {
        if (hud.state != 2 || !b.IsTap() || !(b.tag is int))
            return;
        int i = (int)b.tag;
        if (!hud.Locks.IsSelectableMember(i))
            return;
        hud.SelectMember(i);
        hud.PlaySound(hud.clickSound);
    }

    public void OnItemSlotButton(GuiButton b)
    {
        if (hud.state != 2 || !(b.tag is int) || !b.IsTap())
            return;
        int i = (int)b.tag;
        if (i < 0 || i >= hud.itemSlots.Length || hud.itemSlots[i] == null || hud.itemSlots[i].itemId == 0)
            return;
        if (hud.selectedUnit == null || !hud.selectedUnit.IsAlive)
            return;
        HUDItemSlot slot = hud.itemSlots[i];
        if (hud.UseSlotItem(i))
        {
            slot.uses += 1;
            if (GameHUD.data != null)
                HudControls.SetText(slot.countText, Math.Min(GameHUD.data.ItemCount(slot.itemId), 99).ToString(CultureInfo.InvariantCulture));
        }
        HudControls.Enable(slot.button, Time.time >= slot.cooldownEnd && !slot.awaitingConfirmation && HudLocks.IsOwned(slot.itemId));
        hud.slotRefreshDue = Time.time;
        hud.PlaySound(hud.clickSound);
    }
}
