using System;
using System.Collections.Generic;
using VornaEngine;
using Object = VornaEngine.Object;

// The set-up of the army battle's two sides: a squad for every character of each side, placed at
// its home slot with its frame set and its HUD anchor, and the sides' troop totals.
public class BattleSideBuilder
{
    readonly BattleFlowManager flow;

    public BattleSideBuilder(BattleFlowManager flow)
    {
        this.flow = flow;
    }

    internal void BuildSides()
    {
        GameDataManager data = GameDataManager.Instance;
        int side = flow.GetPlayerSide();
        if (side == 1)
        {
            flow.playerSquads = flow.rightSquads;
            flow.rightSquads.supporter = HelperSupporter(data, flow.setup.right.supporter);
        }
        else
            flow.rightSquads.supporter = flow.setup.right.supporter;
        if (side == -1)
        {
            flow.playerSquads = flow.leftSquads;
            flow.leftSquads.supporter = HelperSupporter(data, flow.setup.left.supporter);
        }
        else
            flow.leftSquads.supporter = flow.setup.left.supporter;

        flow.rightName = SideName(side == 1, flow.setup.right);
        SpawnSetUpSide(side == 1, flow.rightSquads, true, flow.setup.right, flow.leftSquads.supporter, data);
        BattleFlowManager.SetText(flow.rightNameText, flow.rightName);
        flow.leftName = SideName(side == -1, flow.setup.left);
        SpawnSetUpSide(side == -1, flow.leftSquads, false, flow.setup.left, flow.rightSquads.supporter, data);
        BattleFlowManager.SetText(flow.leftNameText, flow.leftName);

        List<SoldierGroup> all = new List<SoldierGroup>(flow.rightSquads);
        all.AddRange(flow.leftSquads);
        // A stable sort: the comparison already orders every pair of distinct squads.
        flow.actingOrder = all.ToArray();
        Array.Sort(flow.actingOrder, SoldierGroup.CompareInitiative);
        flow.ShowTurnOrder();
        flow.squadsById = new Dictionary<string, SoldierGroup>();
        foreach (SoldierGroup g in flow.rightSquads)
            flow.squadsById[g.CommanderId] = g;
        foreach (SoldierGroup g in flow.leftSquads)
            flow.squadsById[g.CommanderId] = g;
        if (flow.turnFrames != null)
            for (int i = flow.actingOrder.Length; i < flow.turnFrames.Length; i++)
                BattleFlowManager.SetActive(flow.turnFrames[i] != null ? flow.turnFrames[i].gameObject : null, false);
        flow.turnOrder = new List<SoldierGroup>(flow.actingOrder.Length);
    }

    // The player's name on the player's side, else the side's own.
    string SideName(bool playerSide, BattleSide setUp)
    {
        return playerSide ? flow.setup.playerName ?? "" : setUp.name ?? "";
    }

    // The player's party on the player's side, else the side's own characters.
    void SpawnSetUpSide(bool playerSide, SoldierGroupList list, bool side, BattleSide setUp, SupporterAttrib otherSupporter,
                        GameDataManager data)
    {
        if (playerSide)
            SpawnPlayerSide(list, side, data, otherSupporter, setUp.stats, setUp.bonusTables);
        else
            SpawnSide(list, side, setUp.characters, otherSupporter, setUp.stats, setUp.bonusTables);
    }

    SupporterAttrib HelperSupporter(GameDataManager data, SupporterAttrib fallback)
    {
        if (string.IsNullOrEmpty(flow.setup.helperSupporterId))
            return null;
        return data != null ? data.FindSupporter(flow.setup.helperSupporterId) : null;
    }

    public void SpawnSide(SoldierGroupList list, bool side, CharAttrib[] characters, SupporterAttrib otherSupporter,
                          GroupStats[] stats, int[][] bonusTables)
    {
        if (characters != null)
            for (int i = 0; i < characters.Length; i++)
                if (characters[i] != null)
                    SpawnSquad(list, side, i, characters[i], otherSupporter, stats, bonusTables, null, false);
        SetSideTotal(list, side);
    }

    public void SpawnPlayerSide(SoldierGroupList list, bool side, GameDataManager data, SupporterAttrib otherSupporter,
                                GroupStats[] stats, int[][] bonusTables)
    {
        List<string> party = flow.setup != null ? flow.setup.party : null;
        if (party != null && data != null)
        {
            for (int i = 0; i < party.Count; i++)
            {
                CharAttrib c = data.FindCharacter(party[i]);
                if (c != null)
                    SpawnSquad(list, side, i, c, otherSupporter, stats, bonusTables,
                               GameDataManager.CreateStoreBonuses(flow.setup.bonusLevel), true);
            }
        }
        SetSideTotal(list, side);
    }

    void SpawnSquad(SoldierGroupList list, bool side, int i, CharAttrib character, SupporterAttrib otherSupporter,
                    GroupStats[] stats, int[][] bonusTables, AttribBonusData[] extra, bool statsOptional)
    {
        SoldierGroup squad = flow.squadPrefab != null ? SoldierGroup.Create(flow.squadPrefab)
                                                 : new GameObject().AddComponent<SoldierGroup>();
        if (squad == null)
            return;
        squad.battleManager = flow;
        squad.Character = character;
        squad.sideList = list;
        squad.FirstSupporter = list.supporter;
        squad.secondSupporter = otherSupporter;
        squad.sideFlag = side;
        squad.slot = i;
        if (extra != null)
            squad.ExtraBonuses = extra;
        squad.Position = BattleFlowManager.HomePosition(side, i);
        squad.transform.rotation = side ? BattleFlowManager.RightFacing : BattleFlowManager.LeftFacing;
        if (bonusTables != null && bonusTables.Length > 0 && i < bonusTables.Length && bonusTables[i] != null)
            squad.SetBonusTable(bonusTables[i]);
        if (stats != null && stats.Length > 0)
        {
            if (i < stats.Length && stats[i] != null)
                squad.SetStats(stats[i]);
            else if (!statsOptional)
            {
                Debug.LogWarning(string.Format(BattleFlowTexts.MissingStats, i));
                squad.ComputeStats();
            }
        }
        squad.soldierEntry = FindSoldierEntry(character);
        squad.framesA = FindFrameSet(character, false, false);
        squad.framesB = FindFrameSet(character, false, true);
        int weapon = character.GetWeaponKind();
        squad.attackEffects = flow.attackEffects != null && weapon >= 0 && weapon < flow.attackEffects.Length ? flow.attackEffects[weapon] : null;
        squad.gameObject.name = BattleFlowTexts.SquadPrefix + (side ? "R" : "L") + i;
        PlaceHud(squad, side, i);
        list.Add(squad);
    }

    void PlaceHud(SoldierGroup squad, bool side, int i)
    {
        if (squad.hudRoot == null)
            return;
        Transform hud = squad.hudRoot.transform;
        Transform[] anchors = side ? flow.rightHudAnchors : flow.leftHudAnchors;
        if (anchors != null && i < anchors.Length && anchors[i] != null)
        {
            hud.parent = anchors[i];
            hud.localPosition = Vector3.zero;
            hud.localScale = Vector3.one;
        }
        else
        {
            hud.parent = null;
            hud.localPosition = new Vector3(side ? 4.0f : -4.0f, 0.0f, 0.0f);
            hud.localScale = Vector3.one * 0.0009765625f;
            squad.hudRoot.SetActiveRecursively(false);
        }
        hud.localRotation = Quaternion.identity;
    }

    void SetSideTotal(SoldierGroupList list, bool side)
    {
        int total = 0;
        foreach (SoldierGroup g in list)
            total += g.Stats.maxTroops;
        if (side)
            flow.rightTroopsTotal = total;
        else
            flow.leftTroopsTotal = total;
    }

    static int ClassCode(DataTableBase entry)
    {
        return entry != null ? entry.kind : 0;
    }

    public DataTable FindSoldierEntry(CharAttrib c)
    {
        if (flow.soldierEntries == null || c == null)
            return null;
        int weapon = c.GetWeaponKind();
        foreach (DataTable e in flow.soldierEntries)
        {
            int kind = e != null && e.defaultWeapon != null ? e.defaultWeapon.WeaponKind : 0;
            if (e != null && e.kind == ClassCode(c.record) && kind == weapon)
                return e;
        }
        return null;
    }

    public SoldierFrameSet FindFrameSet(CharAttrib c, bool a, bool b)
    {
        if (flow.frameSets == null || c == null)
            return null;
        int weapon = c.GetWeaponKind();
        foreach (SoldierFrameSet f in flow.frameSets)
        {
            if (f == null || f.classCode != ClassCode(c.record) || f.flagA != a || f.flagB != b)
                continue;
            if (f.weaponKind == weapon || (f.secondaryWeaponKind != 0 && f.secondaryWeaponKind == weapon))
                return f;
        }
        return null;
    }
}
