using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The player state as the session changes it: its collections, teams, progress flags, flag word,
// stage records and save, the account id, gold, gems and the friend points, and the versus teams as
// the army battle's set-up. The other values the replies carry (the rest of the status and player
// record, configuration) have no counterpart in the player state yet: a line says so once each.
public sealed class GameDataSession : ISessionGameData
{
    const string UnkeptLine = "GameDataSession: the player state keeps no {0}";

    readonly GameDataManager data;
    readonly List<int> formation = new List<int>();
    readonly HashSet<string> reported = new HashSet<string>();
    StageDataTable currentStage;
    string returnScene;
    long stageValue;

    public GameDataSession(GameDataManager data)
    {
        this.data = data;
    }

    public GameDataManager Manager
    {
        get { return data; }
    }

    public List<InvItemData> Items { get { return data.items; } }
    public List<CharAttrib> Characters { get { return data.characters; } }
    public List<SupporterAttrib> Supporters { get { return data.supporters; } }
    public List<string> Team { get { return data.teamMembers; } }
    public List<string> SecondTeam { get { return data.secondTeamMembers; } }
    public List<int> Formation { get { return formation; } }

    public int FlagCount
    {
        get { return data.progressFlags != null ? data.progressFlags.Length : 0; }
    }

    public bool GetFlag(int index) { return data.progressFlags[index]; }
    public void SetFlag(int index) { data.progressFlags[index] = true; }

    public string ActiveSupporter
    {
        get { return data.teamSupporter; }
        set { data.teamSupporter = value ?? ""; }
    }

    public uint FlagWord
    {
        get { return unchecked((uint)data.stateFlags); }
        set { data.stateFlags = unchecked((int)value); }
    }

    public int[] VersusStats { get { return data.versusStats; } }
    public string PlayerId { get { return data.accountId; } }
    public StageDataTable CurrentStage { get { return currentStage; } }
    public string ReturnScene { get { return returnScene; } }
    public long StageValue { get { return stageValue; } }

    public void Save() { data.Save(); }
    public bool RemoveItem(InvItemData item) { return data.RemoveItem(item); }
    public bool RemoveCharacter(CharAttrib character) { return data.RemoveCharacter(character); }
    public bool RemoveSupporter(SupporterAttrib supporter) { return data.RemoveSupporter(supporter); }
    public bool ConsumeItem(InvItemData item, int amount, bool forced) { return data.ConsumeItem(item, amount, forced) > 0; }
    public void PayCost(StageDataTable stage) { data.PayStartCost(stage); }
    public int CheckCost(StageDataTable stage) { return data.CheckCost(stage); }

    // A stage of the army battle leaves the battle its set-up: the player's team against the
    // stage's side, home again after the result. The battle is the stage's, so a versus reply an
    // earlier challenge left is dropped: its log is not this battle's.
    public void SetCurrentStage(StageDataTable stage, string scene)
    {
        currentStage = stage;
        if (scene != null)
            returnScene = scene;
        ArmyStage army = stage != null ? stage.GetComponent<ArmyStage>() : null;
        if (army == null)
            return;
        data.battleSetup = army.MakeSetup(data, stage, GameMediator.HomeScene);
        if (SessionDataHolder.Instance != null)
            SessionDataHolder.Instance.VersusReply = null;
    }

    public bool GetStageScenes(StageDataTable stage, out string main, out string additive)
    {
        main = null;
        additive = null;
        if (stage == null || string.IsNullOrEmpty(stage.mainLevel))
        {
            Unkept("stage scene names");
            return false;
        }
        main = stage.mainLevel;
        additive = stage.additiveLevel;
        return true;
    }

    public void SetStageValue(long value) { stageValue = value; }
    public int UpdateStageTimers(int group, bool checkOnly) { return data.UpdateStageTimers(group, checkOnly); }
    public void SetGroupTime(int group, long value) { data.SetAreaResetTimes(group, value); }

    public void RecordStageResult(int stage, int finished, int elapsed, int kills, int combo, int won, int count)
    {
        data.RecordStageResult(stage, finished != 0, won != 0, elapsed, kills, combo, count != 0);
    }

    public void ClearStageProgress() { data.stageProgress.Clear(); }
    public StageProgress FindStageProgress(int stage) { return data.FindStageProgress(stage); }
    public void StoreStageProgress(StageProgress record) { data.StoreStageProgress(record); }

    // The server's gold, gems and versus tickets are Currency1, Currency2 and VersusTickets of the
    // player record and of the status; the player record also carries the versus rank and the three
    // balances a challenge's costs are paid from (the versus coins, the gold, the versus experience).
    public void SetPlayerValues(GameLoginPlayerInfoData player)
    {
        data.accountId = player.PlayerId ?? "";
        // The server's player id is the save's, so the session's state is saved under it.
        int id;
        if (int.TryParse(data.accountId, NumberStyles.None, CultureInfo.InvariantCulture, out id) && id > 0)
            data.playerId = id;
        data.friendPoints = player.FriendPoints;
        // The server's level of the player, which a versus challenge's costs go by.
        if (player.PlayerLevel > 0)
            data.level = player.PlayerLevel;
        data.currency1 = player.Currency1;
        data.currency2 = player.Currency2;
        data.pointsB = player.VersusTickets;
        data.versusRank = player.VersusRank;
        data.versusBalanceA = player.VersusBalanceA;
        data.versusBalanceB = player.VersusBalanceB;
        data.versusBalanceC = player.VersusBalanceC;
        Unkept("player record values");
    }

    public void SetStatusValues(GamePlayerStatusData.Data status)
    {
        data.friendPoints = status.FriendPoints;
        data.currency1 = status.Currency1;
        data.currency2 = status.Currency2;
        data.pointsB = status.VersusTickets;
        // A challenge's second cost is paid from the gold.
        data.versusBalanceB = status.Currency1;
        Unkept("status values");
    }
    public void SetConfiguration(string name, string text, int value) { Unkept("configuration " + name); }
    public void SetReplyValues(int reply, int a, int b, int c) { Unkept("values of reply " + reply); }
    public void SetStageReport(string text, int value) { Unkept("stage report"); }
    public void CountClaim(int counter) { Unkept("claim counter " + counter); }
    // The challenge took a ticket and its three costs: the record says how many tickets are left
    // and the balances after the costs, the second of which is the gold.
    public void ApplyVersusRecord(GameVersusTeamData.Data record)
    {
        data.pointsB = record.VersusTickets;
        data.versusBalanceA = record.VersusBalanceA;
        data.versusBalanceB = record.VersusBalanceB;
        data.versusBalanceC = record.VersusBalanceC;
        data.currency1 = record.VersusBalanceB;
        Unkept("versus record values");
    }
    // The versus challenge's two teams become the army battle's set-up: the player on the right, the
    // opponent on the left, home again after it.
    public void ResetVersusTeam(bool opponent, int count, string emptySlot)
    {
        BattleSetup setup = data.battleSetup;
        if (setup == null)
            data.battleSetup = setup = new BattleSetup();
        setup.playerSide = 1;
        setup.playerName = data.profileText ?? "";
        setup.nextScene = GameMediator.HomeScene;
        BattleSide side = opponent ? setup.left : setup.right;
        side.characters = new CharAttrib[Math.Max(count, 0)];
        side.stats = new GroupStats[Math.Max(count, 0)];
        side.bonusTables = null;
        if (!opponent)
        {
            setup.party.Clear();
            for (int i = 0; i < count; i++)
                setup.party.Add(emptySlot);
        }
    }

    public void SetVersusMember(bool opponent, int slot, string id, CharAttrib character, int[] battleStats)
    {
        BattleSetup setup = data.battleSetup;
        BattleSide side = setup == null ? null : opponent ? setup.left : setup.right;
        if (side == null || side.characters == null || slot < 0 || slot >= side.characters.Length)
            return;
        side.characters[slot] = character;
        // The server's six figures of the member: the battle it fought is the one replayed.
        if (battleStats != null && battleStats.Length >= 6)
            side.stats[slot] = new GroupStats { maxTroops = battleStats[0], attackLow = battleStats[1], attackHigh = battleStats[2],
                                                defence = battleStats[3], critical = battleStats[4], speed = battleStats[5] };
        if (!opponent && slot < setup.party.Count)
            setup.party[slot] = id;
    }

    void Unkept(string what)
    {
        if (reported.Add(what))
            Debug.Log(string.Format(UnkeptLine, what));
    }
}
