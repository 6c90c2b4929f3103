using System.Collections.Generic;

// The player's data as the mediator sees it, recording the calls that go past the lists.
public sealed class FakeSessionData : ISessionGameData
{
    public readonly List<string> Calls = new List<string>();
    readonly List<InvItemData> items = new List<InvItemData>();
    readonly List<CharAttrib> characters = new List<CharAttrib>();
    readonly List<SupporterAttrib> supporters = new List<SupporterAttrib>();
    readonly List<string> team = new List<string>();
    readonly List<string> secondTeam = new List<string>();
    readonly List<int> formation = new List<int>();
    readonly byte[] flags = new byte[11];
    public readonly List<StageProgress> Progress = new List<StageProgress>();
    public int CostCheck = 1;
    public StageDataTable CurrentStage { get; set; }
    public GameLoginPlayerInfoData Player;

    public List<InvItemData> Items { get { return items; } }
    public List<CharAttrib> Characters { get { return characters; } }
    public List<SupporterAttrib> Supporters { get { return supporters; } }
    public List<string> Team { get { return team; } }
    public List<string> SecondTeam { get { return secondTeam; } }
    public List<int> Formation { get { return formation; } }
    public byte[] Flags { get { return flags; } }
    public int FlagCount { get { return flags.Length; } }
    public bool GetFlag(int index) { return flags[index] != 0; }
    public void SetFlag(int index) { flags[index] = 1; }
    public string ActiveSupporter { get; set; }
    public uint FlagWord { get; set; }
    public int[] VersusStats { get { return versusStats; } }
    readonly int[] versusStats = new int[8];

    public int Count(string call)
    {
        return Calls.FindAll(c => c == call).Count;
    }

    public void Save() { Calls.Add("Save"); }
    public bool RemoveItem(InvItemData item) { Calls.Add("RemoveItem"); return items.Remove(item); }

    public bool RemoveCharacter(CharAttrib character)
    {
        Calls.Add("RemoveCharacter");
        return !team.Contains(character.uid) && characters.Remove(character);
    }

    public bool RemoveSupporter(SupporterAttrib supporter) { Calls.Add("RemoveSupporter"); return supporters.Remove(supporter); }

    public bool ConsumeItem(InvItemData item, int amount, bool forced)
    {
        Calls.Add("ConsumeItem " + item.uid + " " + amount);
        if (item.count < amount && !forced)
            return false;
        item.count -= amount;
        if (item.count <= 0)
            items.Remove(item);
        return true;
    }
    public void PayCost(StageDataTable stage) { Calls.Add("PayCost " + stage.stageId); }
    public int CheckCost(StageDataTable stage) { return CostCheck; }
    public void SetCurrentStage(StageDataTable stage, string returnScene) { CurrentStage = stage; }

    public bool GetStageScenes(StageDataTable stage, out string main, out string additive)
    {
        main = "Stage" + stage.stageId;
        additive = "Stage" + stage.stageId + "Extra";
        return true;
    }

    public void SetStageValue(long value) { Calls.Add("SetStageValue " + value); }
    public int UpdateStageTimers(int group, bool checkOnly) { Calls.Add("UpdateStageTimers " + group); return 1; }
    public void SetGroupTime(int group, long value) { Calls.Add("SetGroupTime " + group + " " + value); }

    public void RecordStageResult(int stage, int finished, int elapsed, int kills, int combo, int won, int count)
    {
        Calls.Add("RecordStageResult " + stage + " " + count);
    }

    public void ClearStageProgress() { Progress.Clear(); }
    public StageProgress FindStageProgress(int stage) { return Progress.Find(p => p.stageId == stage); }

    public void StoreStageProgress(StageProgress record)
    {
        if (!Progress.Contains(record))
            Progress.Add(record);
    }

    public void SetPlayerValues(GameLoginPlayerInfoData player) { Player = player; }
    public int Gold, Gems;
    public void SetStatusValues(GamePlayerStatusData.Data status) { Calls.Add("SetStatusValues"); Gold = status.Currency1; Gems = status.Currency2; }
    public void SetConfiguration(string name, string text, int value) { Calls.Add("SetConfiguration " + name); }
    public void SetReplyValues(int reply, int a, int b, int c) { Calls.Add("SetReplyValues " + reply); }
    public void SetStageReport(string text, int value) { Calls.Add("SetStageReport " + text + " " + value); }
    public string PlayerId { get { return "p1"; } }
    public void ApplyVersusRecord(GameVersusTeamData.Data record) { Calls.Add("ApplyVersusRecord"); }
    public void ResetVersusTeam(bool opponent, int count, string emptySlot) { Calls.Add("ResetVersusTeam " + opponent + " " + count); }

    public void SetVersusMember(bool opponent, int slot, string id, CharAttrib character, int[] battleStats)
    {
        Calls.Add("SetVersusMember " + opponent + " " + slot + " " + id + " " + character.uid + " " + battleStats[5]);
    }

    public void CountClaim(int counter) { Calls.Add("CountClaim " + counter); }
}
