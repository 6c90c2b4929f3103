using System;
using System.Globalization;
using VornaEngine;

// The battle HUD's items: the quick-use item slots filled from the equipped consumables, their
// counts and cooldowns, an item used on the party, and the revive items with their offer and
// cut-in.
public class HudItems
{
    public const int BattleConsumableKind = 2;
    public const int CountShownAtMost = 99;

    readonly GameHUD hud;

    public HudItems(GameHUD hud)
    {
        this.hud = hud;
    }

    IBattleHudData Data { get { return GameHUD.data; } }

    // The slots start empty and disabled; the equipped consumables fill them.
    public void ResetItemSlots()
    {
        foreach (HUDItemSlot slot in hud.itemSlots)
        {
            if (slot == null)
                continue;
            slot.itemId = 0;
            slot.uses = 0;
            HudControls.Enable(slot.button, false);
        }
    }

    public void FillItemSlots()
    {
        IBattleHudData data = Data;
        if (data == null)
            return;
        int n = Math.Min(data.EquippedConsumableCount, hud.itemSlots.Length);
        bool any = false;
        for (int i = 0; i < n; i++)
        {
            HUDItemSlot slot = hud.itemSlots[i];
            int id = data.EquippedConsumable(i);
            InvItemData item = data.FindLastItem(id);
            if (slot == null || item == null)
                continue;
            slot.itemId = id;
            slot.cooldownEnd = Time.time;
            if (slot.icon != null && DataTableBase.IsPresent(item.record))
                slot.icon.texture = item.record.GetEntry();
            slot.awaitingConfirmation = false;
            if (slot.button != null && !slot.button.enabled)
                slot.button.SetEnabled(true);
            slot.shownCount = -1;
            slot.shownCooldown = 0;
            any = true;
        }
        if (!any || hud.itemPanelButton == null)
            return;
        if (!hud.itemPanelButton.enabled)
            hud.itemPanelButton.SetEnabled(true);
        hud.itemPanelButton.SetToggled(true);
        hud.itemPanelButton.SetSelected(true);
        foreach (HUDItemSlot slot in hud.itemSlots)
            if (slot != null && slot.itemId != 0 && slot.icon != null)
                slot.icon.gameObject.active = true;
    }

    // Once a second, and when a shown cooldown second runs out.
    public void RefreshItemSlots()
    {
        IBattleHudData data = Data;
        float now = Time.time;
        hud.slotRefreshDue = now + 1.0f;
        foreach (HUDItemSlot slot in hud.itemSlots)
        {
            if (slot == null || slot.itemId == 0)
                continue;
            int owned = data != null ? data.ItemCount(slot.itemId) : 0;
            bool cooling = now < slot.cooldownEnd;
            bool on = !cooling && !slot.awaitingConfirmation && owned > 0 && (hud.lockMask & GameHUD.LockItemSlots) != 0;
            if (slot.button != null && slot.button.enabled != on)
                slot.button.SetEnabled(on);
            int count = Math.Min(owned, CountShownAtMost);
            if (count != slot.shownCount)
            {
                slot.shownCount = count;
                HudControls.SetText(slot.countText, count.ToString(CultureInfo.InvariantCulture));
            }
            if (cooling)
            {
                int left = Mathf.FloorToInt(slot.cooldownEnd - now);
                if (left != slot.shownCooldown)
                {
                    slot.shownCooldown = left;
                    HudControls.SetText(slot.cooldownText, left.ToString(CultureInfo.InvariantCulture));
                }
                if (slot.cooldownText != null)
                    slot.cooldownText.enabled = true;
                hud.slotRefreshDue = Math.Min(hud.slotRefreshDue, slot.cooldownEnd - left);
            }
            else
            {
                slot.shownCooldown = -1;
                if (slot.cooldownText != null)
                    slot.cooldownText.enabled = false;
            }
        }
    }

    public bool UseSlotItem(int itemId, int slot)
    {
        IBattleHudData data = Data;
        InvItemData item = data != null ? data.FindLastItem(itemId) : null;
        return item != null && ApplyItem(item, slot);
    }

    public bool ApplyItem(InvItemData item, int slot)
    {
        IBattleHudData data = Data;
        if (data == null || hud.partyUnits == null || item == null || !DataTableBase.IsPresent(item.record))
            return false;
        if (item.record.category != BattleConsumableKind)
            return false;
        IUsableItem usable = data.UsableOf(item);
        bool applied = false;
        foreach (Unit u in hud.partyUnits)
            if (u != null && u.character != null)
                applied |= u.character.UseItem(usable, u != hud.selectedUnit, true);
        if (hud.allyUnits != null)
            foreach (Unit ally in hud.allyUnits)
                if (ally != null && ally.character != null)
                    applied |= ally.character.UseItem(usable, false, true);
        if (!applied)
            return false;
        Unit selected = hud.selectedUnit;
        if (item.record.effectPrefab != null && selected != null)
        {
            GameObject fx = (GameObject)VornaEngine.Object.Instantiate(item.record.effectPrefab, selected.transform.position, selected.transform.rotation);
            fx.transform.parent = selected.transform;
        }
        HUDItemSlot s = slot >= 0 && slot < hud.itemSlots.Length ? hud.itemSlots[slot] : null;
        if (s != null)
            s.cooldownEnd = Time.time + data.ItemCooldown(item);
        bool revives = item.record.effects != null && item.record.effects.Length > 0 && item.record.effects[0] != null
            && item.record.effects[0].flag;
        int id = item.record.GetId();
        if (data.IsConsumedOnUse(item))
        {
            data.ConsumeItem(item, 1);
            QueryTextCommand use = new QueryTextCommand();
            use.count = id;
            if (HudResults.Enqueue(use))
            {
                if (s != null)
                    s.awaitingConfirmation = true;
            }
            else
                data.Save();
        }
        if (revives)
            hud.Members.RefreshMemberButtons();
        return true;
    }

    // ---- revive items

    public bool CanUseItemSkill(bool needRevive)
    {
        Unit u = hud.selectedUnit;
        HeroCharacter hero = u != null ? u.character as HeroCharacter : null;
        ActionData skill = hud.itemSkill;
        if (hero == null || skill == null || !hero.CanUseSkill(ItemSkillSlot(hero), skill))
            return false;
        return !needRevive || (Data != null && Data.ReviveItemsOwned > 0);
    }

    // The item skill's cooldown slot follows the character's own skills.
    static int ItemSkillSlot(HeroCharacter hero)
    {
        DataTable record = hero.GetRecord();
        return record != null && record.skills != null ? record.skills.Length : 0;
    }

    public void OnReviveItemButton()
    {
        IBattleHudData data = Data;
        if (data != null && data.ReviveItemsOwned > 0)
            return;
        hud.modalDialogOpen = true;
        Time.timeScale = 0;
        hud.SetState(3);
        bool affordable = data != null && data.Premium >= GameHUD.ReviveItemPrice;
        HudControls.Show(affordable ? hud.reviveOfferPanel : hud.storePanel, true);
    }

    public void BuyReviveItems()
    {
        CloseReviveOffer();
        IBattleHudData data = Data;
        if (data == null || data.Premium < GameHUD.ReviveItemPrice)
            return;
        data.SpendPremium(GameHUD.ReviveItemPrice);
        data.AddReviveItems(GameHUD.ReviveItemBundle);
        data.Save();
        ShowReviveCount();
    }

    public void CloseReviveOffer()
    {
        hud.modalDialogOpen = false;
        Time.timeScale = 1;
        hud.SetState(2);
        HudControls.Show(hud.reviveOfferPanel, false);
    }

    public void UseReviveItem()
    {
        IBattleHudData data = Data;
        if (data != null)
            data.ConsumeReviveItems(1);
        ShowReviveCount();
        if (hud.reviveItemCutIn != null)
        {
            if (hud.cutInPlayer == null)
                hud.cutInPlayer = new RealTimeAnimationPlayer();
            hud.reviveItemCutIn.gameObject.active = true;
            hud.reviveItemCutIn.Play();
            hud.cutInPlayer.Play(hud.reviveItemCutIn, false, hud.Members.OnReviveItemCutInDone);
        }
        hud.modalDialogOpen = true;
        Time.timeScale = 0;
        hud.SetState(3);
        hud.PlaySound(hud.clickSound);
        // Without a cut-in nothing would ever end the pause.
        if (hud.reviveItemCutIn == null)
            hud.Members.OnReviveItemCutInDone();
    }

    // The item skill: a revive item used as above, then the skill runs, stepped like the supporter's.
    public void UseItemSkill()
    {
        UseReviveItem();
        hud.itemSkillRunning = true;
        hud.itemSkillStarted = Time.time;
        hud.itemSkillNextTick = 0;
    }

    public void OnReviveItemCutInDone()
    {
        hud.modalDialogOpen = false;
        Time.timeScale = 1;
        hud.SetState(2);
        hud.Members.PlaySkillCutIn(-1);
    }

    void ShowReviveCount()
    {
        IBattleHudData data = Data;
        if (data != null)
            HudControls.SetText(hud.reviveItemCountText, data.ReviveItemsOwned.ToString(CultureInfo.InvariantCulture));
    }
}
