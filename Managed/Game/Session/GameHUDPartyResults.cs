using System.Collections;

// What the party, items, results and set-up add on top: each passes to the party, the
// results or the set-up routine.
public partial class GameHUD
{
    void ClearRewardRecords()
    {
        resultReward = null;
        continueReward = null;
    }

    public virtual IEnumerator CreateSetupRoutine()
    {
        return new HudSetupRoutine(this).Run();
    }

    public virtual void Subscribe(bool on)
    {
        Results.Subscribe(on);
    }

    public virtual void ClearUnits()
    {
        Members.ClearUnits();
    }

    public virtual void GiveUp()
    {
        Results.GiveUp();
    }

    public virtual bool SelectMember(int index)
    {
        return Members.SelectMember(index);
    }

    public virtual bool CycleMember(int step)
    {
        return Members.CycleMember(step);
    }

    public virtual bool UseSlotItem(int slot)
    {
        if (slot < 0 || slot >= itemSlots.Length || itemSlots[slot] == null)
            return false;
        return Members.UseSlotItem(itemSlots[slot].itemId, slot);
    }

    public virtual void ReviveParty()
    {
        Members.ReviveParty();
    }

    public virtual void ReturnToMenu()
    {
        Results.ReturnToMenu();
    }

    public virtual void RetryAfterError()
    {
        Results.RetryAfterError();
    }

    public virtual void OnResultShown()
    {
        Results.OnResultShown();
    }

    public void ApplyResultRewards()
    {
        Results.ApplyResultRewards();
    }

    public void PayRetry()
    {
        Results.PayRetry();
    }

    public void OnUnitDied(IAttacked target)
    {
        Members.OnUnitDied(target);
    }

    public void OnHitLanded(int value)
    {
        Members.OnHitLanded(value);
    }

    public void OnSelectedHurt(IAttacker attacker)
    {
        Members.OnSelectedHurt(attacker);
    }

    public void OnPayContinueButton(GuiButton b)
    {
        if (b.IsTap())
            Members.PayContinue();
    }

    public void OnSupporterSkillButton(GuiButton b)
    {
        if (b.IsTap())
            Members.OnSupporterSkillButton();
    }

    public void OnReviveItemButton(GuiButton b)
    {
        if (b.IsTap())
            Members.OnReviveItemButton();
    }

    public void OnReviveBuyButton(GuiButton b)
    {
        if (b.IsTap())
            Members.BuyReviveItems();
    }

    public void OnReviveOfferCloseButton(GuiButton b)
    {
        if (b.IsTap())
            Members.CloseReviveOffer();
    }

    public void OnStoreCloseButton(GuiButton b)
    {
        if (b.IsTap())
            Results.CloseStore();
    }

    public void UseReviveItem()
    {
        Members.UseReviveItem();
    }

    public void HideFirstHint()
    {
        ShowOwn(firstHint, false);
    }
}
