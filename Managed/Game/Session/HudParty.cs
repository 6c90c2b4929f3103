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

    void ShowSelectedCharacter(Unit u)
    {
        CharAttrib body = hud.selectedBody;
        if (hud.portrait != null && body != null && DataTableBase.IsPresent(body.record))
            hud.portrait.texture = body.record.GetResource0();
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
        return hero != null && hero.CanUseSkill(0, FirstSkill(hero.character));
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
        if (template == null || template.itemKind != GameHUD.ReviveItemKind)
            Debug.Log(HudTexts.NoReviveItem);
        else
            item = template as IUsableItem;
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
                hud.reviveUsed = true;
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
