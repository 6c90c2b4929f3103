using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The battle HUD's party: which member is on the field, the member buttons, the kill and combo
// counts from the units' events, the revive and the continue, and the tear-down of the units.
public class HudParty
{
    public const float ReviveProtection = 3.0f;
    public const int FirstHintValue = 30;
    public const float FirstHintSeconds = 3.5f;
    public const int ExperienceBonusSlot = 38;

    readonly GameHUD hud;

    public HudParty(GameHUD hud)
    {
        this.hud = hud;
    }

    IBattleHudData Data { get { return GameHUD.data; } }

    List<Unit> Party { get { return hud.partyUnits; } }

    // ---- member switching

    public bool SelectMember(int index)
    {
        List<Unit> party = Party;
        if (party == null || index < 0 || index >= party.Count)
            return false;
        Unit old = hud.selectedUnit;
        if (old != null && !HasFinishedAction(old))
            return false;
        Unit next = party[index];
        if (next == null || next == old || !IsAlive(next))
            return false;
        next.Activate();
        if (old != null)
        {
            next.transform.position = old.transform.position;
            next.transform.rotation = old.transform.rotation;
            PlayerUnitController was = old.tracker as PlayerUnitController;
            if (was != null && next.tracker != null)
                next.tracker.SetTarget(was.Target);
            if (old.trackers != null)
                foreach (TargetTracker follower in old.trackers.ToArray())
                    if (follower != null)
                        follower.SwitchTarget(next);
        }
        next.gameObject.SetActiveRecursively(true);
        hud.selectedUnit = next;
        hud.selectedBody = BodyOf(next);
        if (hud.swapEffectPrefab != null)
        {
            GameObject fx = (GameObject)VornaEngine.Object.Instantiate(hud.swapEffectPrefab, next.transform.position, next.transform.rotation);
            fx.transform.parent = next.transform;
        }
        if (old != null)
            old.gameObject.SetActiveRecursively(false);
        RetargetAllies(next);
        ShowSelectedCharacter(next);
        ColourMembers();
        return true;
    }

    // Idle, dead or fallen, or an action that has played out.
    static bool HasFinishedAction(Unit u)
    {
        UnitState s = u.CurrentState;
        if (s == null)
            return true;
        ActionEnum a = s.action;
        if (a == ActionEnum.Idle || a == ActionEnum.Dead || a == ActionEnum.None)
            return true;
        UnitActionState action = s as UnitActionState;
        return action != null && action.IsFinished();
    }

    public bool CycleMember(int direction)
    {
        List<Unit> party = Party;
        if (party == null || party.Count == 0)
            return false;
        int count = party.Count;
        int i = Math.Max(0, party.IndexOf(hud.selectedUnit));
        for (int tries = 0; tries < count - 1; tries++)
        {
            i = ((i + direction) % count + count) % count;
            if (SelectMember(i))
                return true;
        }
        return false;
    }

    void RetargetAllies(Unit leader)
    {
        if (hud.allyUnits == null)
            return;
        foreach (Unit ally in hud.allyUnits)
            if (ally != null && ally.tracker != null)
                ally.tracker.SetLeader(leader);
    }

    // By its character: a member waiting off the field is out of the unit registers but alive.
    public static bool IsAlive(Unit u)
    {
        if (u == null)
            return false;
        return u.character != null ? !u.character.IsDead : u.IsAlive;
    }

    public static CharAttrib BodyOf(Unit u)
    {
        HeroCharacter hero = u != null ? u.character as HeroCharacter : null;
        return hero != null ? hero.character : null;
    }

    static ActionData FirstSkill(CharAttrib body)
    {
        DataTable record = body != null ? body.record : null;
        return record != null && record.skills != null && record.skills.Length > 0 ? record.skills[0] : null;
    }

    // The first special portrait's item picture when the character has one, else its own portrait.
    public Texture PortraitOf(CharAttrib body)
    {
        if (body == null)
            return null;
        IBattleHudData data = Data;
        if (body.specialPortraits != null && body.specialPortraits.Length > 0 && data != null)
        {
            ItemDataTable special = data.FindItemDefinition(body.specialPortraits[0]);
            Texture2D t = special != null ? special.GetEntry() : null;
            if (t != null)
                return t;
        }
        return DataTableBase.IsPresent(body.record) ? body.record.GetResource0() : null;
    }

    void ShowSelectedCharacter(Unit u)
    {
        CharAttrib body = hud.selectedBody;
        Texture picture = PortraitOf(body);
        if (hud.portrait != null && picture != null)
            hud.portrait.texture = picture;
        ActionData skill = FirstSkill(body);
        if (hud.skillButton == null)
            return;
        Texture icon = skill != null && skill.icon != null ? skill.icon : hud.defaultSkillIcon;
        hud.skillButton.SetNormalTexture(icon);
        if (hud.skillButton.guiTexture != null)
            hud.skillButton.guiTexture.texture = icon;
        bool on = skill != null && CanUseSkill() && (hud.lockMask & GameHUD.LockSkill) != 0;
        if (hud.skillButton.enabled != on)
            hud.skillButton.SetEnabled(on);
    }

    // White with the selected picture for the selected member, grey for the others; only living,
    // unselected members can be tapped, and only while the members' lock bit lets them.
    public void ColourMembers()
    {
        List<Unit> party = Party;
        int n = party != null ? Math.Min(party.Count, hud.memberButtons.Length) : 0;
        bool membersLive = (hud.lockMask & GameHUD.LockMembers) != 0;
        for (int i = 0; i < n; i++)
        {
            Unit u = party[i];
            bool selected = u != null && u == hud.selectedUnit;
            Paint(i, selected ? Color.white : Color.gray, selected, membersLive && !selected && IsAlive(u));
        }
    }

    public void RefreshMemberButtons()
    {
        ColourMembers();
        if (hud.allyUnits == null)
            return;
        for (int j = 0; j < hud.allyUnits.Count; j++)
        {
            Unit ally = hud.allyUnits[j];
            Paint(hud.allyButtonOffset + j, IsAlive(ally) ? Color.white : Color.gray, false, false);
        }
    }

    public void Paint(int i, Color colour, bool selected, bool enabled)
    {
        if (i < 0 || i >= hud.memberButtons.Length || hud.memberButtons[i] == null)
            return;
        GuiButton b = hud.memberButtons[i];
        b.SetNormalColor(colour);
        b.SetSelected(selected);
        if (b.enabled != enabled)
            b.SetEnabled(enabled);
        if (i < hud.memberPictures.Length && hud.memberPictures[i] != null)
            hud.memberPictures[i].color = colour;
    }

    // ---- queries

    public bool CanUseSkill()
    {
        Unit u = hud.selectedUnit;
        HeroCharacter hero = u != null ? u.character as HeroCharacter : null;
        ActionData skill = hero != null ? FirstSkill(hero.character) : null;
        return skill != null && hero.CanUseSkill(0, skill);
    }

    // The selected unit between actions, its character able to start the unit's own skill.
    public bool CanUseExtra()
    {
        Unit u = hud.selectedUnit;
        HeroCharacter hero = u != null ? u.character as HeroCharacter : null;
        return hero != null && HasFinishedAction(u) && hero.CanUseSkill(-1, u.ownSkill);
    }

    public const int ExtraCounterLimit = 5;

    public bool IsExtraReady()
    {
        return hud.selectedUnit != null && hud.selectedBody != null && hud.selectedBody.extraCounter < ExtraCounterLimit;
    }

    // The chosen supporter's first skill, or null.
    public SupporterSkill FirstSupporterSkill()
    {
        SupporterAttrib s = hud.Supporter as SupporterAttrib;
        SupporterSkill[] skills = s != null && DataTableBase.IsPresent(s.Definition) ? s.GetSkillList() : null;
        return skills != null && skills.Length > 0 ? skills[0] : null;
    }

    public bool CanUseSupporterSkill()
    {
        if (hud.runningSupporterSkill != null)
            return false;
        SupporterSkill skill = FirstSupporterSkill();
        Unit u = hud.selectedUnit;
        HeroCharacter hero = u != null ? u.character as HeroCharacter : null;
        return skill != null && hero != null && IsAlive(u) && Time.time >= hud.supporterReadyAt && hero.CanUseSkill(-1, skill.action);
    }

    // In battle: the selected character plays the supporter's first skill, which runs until its
    // timed step ends it; the supporter waits out the skill's cooldown. Without a supporter, hint B.
    public void OnSupporterSkillButton()
    {
        if (hud.state != 2)
            return;
        if (hud.Supporter == null)
        {
            hud.ShowHintB();
            return;
        }
        if (!CanUseSupporterSkill())
            return;
        SupporterSkill skill = FirstSupporterSkill();
        Unit u = hud.selectedUnit;
        HeroCharacter hero = (HeroCharacter)u.character;
        hud.runningSupporterSkill = skill;
        hero.UseSkill(-1, skill.action);
        if (skill.action != null)
            u.SetAction(ActionEnum.SkillA, skill.action, u.transform.eulerAngles.y, -1);
        float now = Time.time;
        hud.supporterSkillStarted = now;
        hud.supporterReadyAt = now + Mathf.Max(skill.cooldown, 0f);
        hud.supporterNextTick = 0;
        if (hud.skillCutIn != null)
            hud.skillCutIn.Play();
        SupporterAttrib s = hud.Supporter as SupporterAttrib;
        GUITexture shown = hud.supporterPortrait;
        if (shown != null && s != null)
        {
            shown.texture = s.Definition.GetResource0();
            ShowOwn(shown.gameObject, true);
        }
        ShowOwn(hud.supporterFrame, true);
        hud.PlayRigAnimation();
    }

    // Each frame: the running supporter and item skills are stepped when due and end when their
    // step says so; waiting members, off the field, get their per-frame update here.
    public void StepTimedSkills()
    {
        HeroCharacter hero = hud.selectedUnit != null ? hud.selectedUnit.character as HeroCharacter : null;
        SupporterSkill skill = hud.runningSupporterSkill;
        if (skill != null)
        {
            float elapsed = Time.time - hud.supporterSkillStarted;
            if (elapsed >= hud.supporterNextTick)
            {
                hud.supporterNextTick = hero != null ? hero.StepTimedSkill(skill, hud.supporterNextTick, elapsed) : elapsed;
                if (hud.supporterNextTick >= float.MaxValue)
                    EndSupporterSkill();
            }
        }
        if (hud.itemSkillRunning)
        {
            float elapsed = Time.time - hud.itemSkillStarted;
            if (elapsed >= hud.itemSkillNextTick)
            {
                hud.itemSkillNextTick = hero != null ? hero.StepTimedSkill(hud.itemSkill, hud.itemSkillNextTick, elapsed) : elapsed;
                if (hud.itemSkillNextTick >= float.MaxValue)
                    hud.itemSkillRunning = false;
            }
        }
        if (Party != null)
            foreach (Unit u in Party)
                if (u != null && u.character != null && !u.gameObject.active)
                    u.character.Update();
    }

    // Members switched out during the skill hold its effects until it ends.
    void EndSupporterSkill()
    {
        hud.runningSupporterSkill = null;
        if (Party != null)
            foreach (Unit u in Party)
            {
                HeroCharacter h = u != null ? u.character as HeroCharacter : null;
                if (h != null)
                    h.EndTimedSkill();
            }
    }

    public int CountFallen()
    {
        int fallen = 0;
        if (Party != null)
            foreach (Unit u in Party)
                if (u != null && !IsAlive(u))
                    fallen++;
        return fallen;
    }

    // ---- the units' events

    public void OnUnitDied(IAttacked target)
    {
        hud.kills += 1;
        IBattleHudData data = Data;
        if (data != null)
            data.CountKill();
        MonsterCharacter enemy = target != null ? target.GetCharacter() as MonsterCharacter : null;
        if (enemy != null && enemy.Definition != null)
        {
            hud.rewardA += KillExperience(enemy.Definition.extra1, SelectedModifier(ExperienceBonusSlot));
            hud.rewardB += enemy.Definition.extra2;
            hud.rewardC += enemy.Definition.extra3;
        }
        SetText(hud.killText, hud.kills.ToString(CultureInfo.InvariantCulture));
        Show(hud.killDisplay, hud.kills > 0 && hud.state == 2);
    }

    // The experience of a kill with the killer's percent bonus, never below nothing.
    public static int KillExperience(int experience, int bonus)
    {
        return experience * Math.Max(bonus + 100, 0) / 100;
    }

    int SelectedModifier(int slot)
    {
        Unit u = hud.selectedUnit;
        return u != null && u.character != null ? u.character.GetModifier(slot) : 0;
    }

    public void OnHitLanded(int value)
    {
        hud.combo += 1;
        hud.bestCombo = Math.Max(hud.bestCombo, hud.combo);
        hud.comboIdleTime = 0;
        IBattleHudData data = Data;
        if (data != null)
        {
            data.RaiseBestCombo(hud.combo);
            data.RaiseHighestHit(value);
        }
        if (hud.combo >= 3)
        {
            hud.comboShownAt = Time.time;
            SetText(hud.comboText, hud.combo.ToString(CultureInfo.InvariantCulture));
            Show(hud.comboDisplay, hud.state == 2);
        }
        if (!hud.hintShown && value <= FirstHintValue)
        {
            hud.hintShown = true;
            if (hud.firstHint != null)
            {
                hud.firstHint.SetActiveRecursively(true);
                hud.Invoke(HudTexts.HideFirstHint, FirstHintSeconds);
            }
        }
        PlayRigClip(HudTexts.ShakeClip);
    }

    public void OnSelectedHurt(IAttacker attacker)
    {
        hud.combo = 0;
        Unit u = hud.selectedUnit;
        if (u == null || u.character == null || u.character.Attrib == null)
            return;
        if (u.character.Hp / 100 * 2 < u.character.Attrib.MaxHp)
        {
            PlayRigClip(HudTexts.ShakeClip);
            if (hud.damageFlash != null)
                hud.damageFlash.Play();
        }
    }

    // ---- revive and continue

    public void ReviveParty()
    {
        IBattleHudData data = Data;
        ItemDataTable template = data != null ? data.ReviveItemTemplate : null;
        IUsableItem item = null;
        if (template == null || template.category != GameHUD.ReviveItemKind)
            Debug.Log(HudTexts.NoReviveItem);
        else
            item = ItemRecoveryUse.From(template);
        bool first = !hud.reviveUsed;
        if (Party != null)
        {
            foreach (Unit u in Party)
            {
                if (u == null || u.character == null)
                    continue;
                Revive(u, item);
                if (!first)
                    continue;
                DoubleResourceMaximum(u.character);
                if (hud.reviveEffectPrefab != null)
                {
                    GameObject fx = (GameObject)VornaEngine.Object.Instantiate(hud.reviveEffectPrefab, u.transform.position, u.transform.rotation);
                    fx.transform.parent = u.transform;
                    if (!u.character.gameObject.active)
                        fx.SetActiveRecursively(false);
                }
            }
        }
        hud.reviveUsed = true;
        if (hud.allyUnits != null)
            foreach (Unit ally in hud.allyUnits)
                if (ally != null && ally.character != null)
                    Revive(ally, item);
        if (template != null && template.effectPrefab != null && hud.selectedUnit != null)
            VornaEngine.Object.Instantiate(template.effectPrefab, hud.selectedUnit.transform.position, hud.selectedUnit.transform.rotation);
        if (hud.selectedUnit != null)
            hud.selectedUnit.SetInvulnerable(ReviveProtection);
        RefreshMemberButtons();
    }

    static void Revive(Unit u, IUsableItem item)
    {
        if (item != null)
            u.character.UseItem(item, false, true);
        else
            u.character.Revive(true);
    }

    // The pool the pips show: its base maximum doubled, so later recomputations keep it.
    public static void DoubleResourceMaximum(CharacterBase c)
    {
        if (!c.BaseLoaded)
            c.LoadBaseAttributes();
        c.BaseAttrib.MaxSp *= 2;
        c.AttribValid = false;
        c.RecomputeAttrib();
    }

    public void PayContinue()
    {
        IBattleHudData data = Data;
        if (data != null)
        {
            data.SpendPremium(GameHUD.ContinuePrice);
            data.Save();
        }
        Show(hud.continuePanel, false);
        hud.ContinueWithRevive();
    }

    // ---- item slots

    public const int BattleConsumableKind = 2;
    public const int CountShownAtMost = 99;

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
                SetText(slot.countText, count.ToString(CultureInfo.InvariantCulture));
            }
            if (cooling)
            {
                int left = Mathf.FloorToInt(slot.cooldownEnd - now);
                if (left != slot.shownCooldown)
                {
                    slot.shownCooldown = left;
                    SetText(slot.cooldownText, left.ToString(CultureInfo.InvariantCulture));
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
        if (data == null || Party == null || item == null || !DataTableBase.IsPresent(item.record))
            return false;
        if (item.record.category != BattleConsumableKind)
            return false;
        IUsableItem usable = data.UsableOf(item);
        bool applied = false;
        foreach (Unit u in Party)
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
            RefreshMemberButtons();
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
        Show(affordable ? hud.reviveOfferPanel : hud.storePanel, true);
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
        Show(hud.reviveOfferPanel, false);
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
            hud.cutInPlayer.Play(hud.reviveItemCutIn, false, OnReviveItemCutInDone);
        }
        hud.modalDialogOpen = true;
        Time.timeScale = 0;
        hud.SetState(3);
        hud.PlaySound(hud.clickSound);
        // Without a cut-in nothing would ever end the pause.
        if (hud.reviveItemCutIn == null)
            OnReviveItemCutInDone();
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
        PlaySkillCutIn(-1);
    }

    // The skill cut-in with the supporter portrait showing picture `portrait` of its list (kept
    // as it is outside the list), without the supporter's frame; the rig plays its skill clip.
    public void PlaySkillCutIn(int portrait)
    {
        if (hud.skillCutIn != null)
            hud.skillCutIn.Play();
        GUITexture shown = hud.supporterPortrait;
        if (shown != null && portrait >= 0 && portrait < hud.portraitPictures.Length)
        {
            shown.texture = hud.portraitPictures[portrait];
            ShowOwn(shown.gameObject, true);
        }
        ShowOwn(hud.supporterFrame, false);
        hud.PlayRigAnimation();
    }

    void ShowReviveCount()
    {
        IBattleHudData data = Data;
        if (data != null)
            SetText(hud.reviveItemCountText, data.ReviveItemsOwned.ToString(CultureInfo.InvariantCulture));
    }

    // ---- the selected unit's panel, written only on change

    public void StepPanel()
    {
        Unit u = hud.selectedUnit;
        CharacterBase c = u != null ? u.character : null;
        if (c == null || c.Attrib == null)
            return;
        SetGauge(hud.healthGauge, Ratio(c.Hp / 100, c.Attrib.MaxHp));
        int current = c.Sp / 100;
        int capacity = c.Attrib.MaxSp / 100;
        for (int i = 0; i < hud.pips.Length; i++)
        {
            if (hud.pips[i] == null)
                continue;
            Texture t = i < current ? hud.pipFull : i >= capacity ? hud.pipUnavailable : hud.pipEmpty;
            if (t != null && hud.pips[i].texture != t)
                hud.pips[i].texture = t;
        }
        SetGauge(hud.pipGauge, Ratio(c.Sp % 100, 100));
        CharAttrib body = hud.selectedBody;
        if (body != null && body.level != hud.shownLevel)
        {
            hud.shownLevel = body.level;
            SetText(hud.levelText, body.level.ToString(CultureInfo.InvariantCulture));
        }
        if (hud.skillButton != null)
        {
            bool on = CanUseSkill() && (hud.lockMask & GameHUD.LockSkill) != 0;
            if (hud.skillButton.enabled != on)
                hud.skillButton.SetEnabled(on);
        }
        float remaining = c.GetCooldownRemaining(0);
        int seconds = remaining > 0 ? Mathf.FloorToInt(remaining) : -1;
        if (seconds != hud.shownSkillSeconds)
        {
            hud.shownSkillSeconds = seconds;
            SetText(hud.skillCooldownText, seconds.ToString(CultureInfo.InvariantCulture));
            if (hud.skillCooldownText != null)
                hud.skillCooldownText.enabled = remaining > 0;
        }
        if (hud.supporterButton != null)
        {
            bool on = (hud.lockMask & GameHUD.LockSupporter) != 0 && hud.HasSupporterSkills;
            if (hud.supporterButton.enabled != on)
                hud.supporterButton.SetEnabled(on);
        }
        bool waiting = Time.time < hud.supporterReadyAt;
        int supporterSeconds = waiting ? Mathf.FloorToInt(hud.supporterReadyAt - Time.time) : -1;
        if (supporterSeconds != hud.shownSupporterSeconds)
        {
            hud.shownSupporterSeconds = supporterSeconds;
            SetText(hud.supporterCooldownText, supporterSeconds.ToString(CultureInfo.InvariantCulture));
            if (hud.supporterCooldownText != null)
                hud.supporterCooldownText.enabled = waiting;
        }
        if (hud.extraButton != null)
        {
            bool on = CanUseExtra() && (hud.lockMask & GameHUD.LockExtra) != 0;
            if (hud.extraButton.enabled != on)
                hud.extraButton.SetEnabled(on);
        }
        bool ready = IsExtraReady();
        if (hud.extraIndicator != null && hud.extraIndicator.active != ready)
            hud.extraIndicator.active = ready;
        if (hud.reviveItemButton != null)
        {
            bool on = CanUseItemSkill(false);
            if (hud.reviveItemButton.enabled != on)
                hud.reviveItemButton.SetEnabled(on);
        }
    }

    public static float Ratio(int part, int whole)
    {
        return whole > 0 ? Mathf.Clamp01((float)part / whole) : 0;
    }

    static void SetGauge(GUIGauge g, float v)
    {
        if (g != null && g.GetValue() != v)
            g.SetValue(v);
    }

    static void ShowOwn(GameObject o, bool on)
    {
        if (o != null && o.active != on)
            o.active = on;
    }

    // ---- tear-down

    public void ClearUnits()
    {
        if (hud.allyUnits != null)
        {
            foreach (Unit ally in hud.allyUnits)
                if (ally != null)
                    VornaEngine.Object.Destroy(ally.gameObject);
            hud.allyUnits.Clear();
        }
        if (hud.partyRecords != null)
            hud.partyRecords.Clear();
        if (hud.partyUnits != null)
        {
            hud.selectedUnit = null;
            foreach (Unit u in hud.partyUnits)
                if (u != null)
                    VornaEngine.Object.Destroy(u.gameObject);
            hud.partyUnits.Clear();
        }
        if (hud.ownedRecords != null)
        {
            foreach (CharAttrib c in hud.ownedRecords)
                if (c != null)
                    c.Release();
            hud.ownedRecords.Clear();
        }
    }

    void PlayRigClip(string clip)
    {
        Animation a = hud.cameraRig != null ? hud.cameraRig.GetComponent<Animation>() : null;
        if (a != null && a[clip] != null)
            a.Play(clip);
    }

    static void SetText(GUIText t, string text)
    {
        if (t != null && t.text != text)
            t.text = text;
    }

    static void Show(GameObject o, bool on)
    {
        if (o != null)
            o.SetActiveRecursively(on);
    }
}
