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
            HudControls.ShowOwn(shown.gameObject, true);
        }
        HudControls.ShowOwn(hud.supporterFrame, true);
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
        HudControls.SetText(hud.killText, hud.kills.ToString(CultureInfo.InvariantCulture));
        HudControls.Show(hud.killDisplay, hud.kills > 0 && hud.state == 2);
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
            HudControls.SetText(hud.comboText, hud.combo.ToString(CultureInfo.InvariantCulture));
            HudControls.Show(hud.comboDisplay, hud.state == 2);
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
        HudControls.Show(hud.continuePanel, false);
        hud.ContinueWithRevive();
    }

    // ---- the items, the revive items and the skill cut-in

    public void FillItemSlots() { hud.Items.FillItemSlots(); }
    public void RefreshItemSlots() { hud.Items.RefreshItemSlots(); }
    public bool UseSlotItem(int itemId, int slot) { return hud.Items.UseSlotItem(itemId, slot); }
    public bool ApplyItem(InvItemData item, int slot) { return hud.Items.ApplyItem(item, slot); }
    public bool CanUseItemSkill(bool needRevive) { return hud.Items.CanUseItemSkill(needRevive); }
    public void OnReviveItemButton() { hud.Items.OnReviveItemButton(); }
    public void BuyReviveItems() { hud.Items.BuyReviveItems(); }
    public void CloseReviveOffer() { hud.Items.CloseReviveOffer(); }
    public void UseReviveItem() { hud.Items.UseReviveItem(); }
    public void UseItemSkill() { hud.Items.UseItemSkill(); }
    public void OnReviveItemCutInDone() { hud.Items.OnReviveItemCutInDone(); }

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
            HudControls.ShowOwn(shown.gameObject, true);
        }
        HudControls.ShowOwn(hud.supporterFrame, false);
        hud.PlayRigAnimation();
    }

    // ---- the selected unit's panel, written only on change

    public void StepPanel()
    {
        Unit u = hud.selectedUnit;
        CharacterBase c = u != null ? u.character : null;
        if (c == null || c.Attrib == null)
            return;
        HudControls.SetGauge(hud.healthGauge, Ratio(c.Hp / 100, c.Attrib.MaxHp));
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
        HudControls.SetGauge(hud.pipGauge, Ratio(c.Sp % 100, 100));
        CharAttrib body = hud.selectedBody;
        if (body != null && body.level != hud.shownLevel)
        {
            hud.shownLevel = body.level;
            HudControls.SetText(hud.levelText, body.level.ToString(CultureInfo.InvariantCulture));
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
            HudControls.SetText(hud.skillCooldownText, seconds.ToString(CultureInfo.InvariantCulture));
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
            HudControls.SetText(hud.supporterCooldownText, supporterSeconds.ToString(CultureInfo.InvariantCulture));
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
}
