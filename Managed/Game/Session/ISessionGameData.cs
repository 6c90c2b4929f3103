using System.Collections.Generic;

// What the session mediator and the request test panel change in the player's game data: the owned
// collections and lists it edits itself, and the player values it hands over as the reply records
// carry them. The game data object offers it through SessionGameData.
public interface ISessionGameData
{
    List<InvItemData> Items { get; }
    List<CharAttrib> Characters { get; }
    List<SupporterAttrib> Supporters { get; }
    // Up to three character ids, in order.
    List<string> Team { get; }
    List<string> SecondTeam { get; }
    List<int> Formation { get; }
    // The progress flags: 0 the first-time flag, 1-4 battle lessons, 5-10 menu lessons.
    int FlagCount { get; }
    bool GetFlag(int index);
    void SetFlag(int index);
    string ActiveSupporter { get; set; }
    uint FlagWord { get; set; }
    // The player's eight versus statistics.
    int[] VersusStats { get; }

    void Save();
    bool RemoveItem(InvItemData item);
    // False for a team member.
    bool RemoveCharacter(CharAttrib character);
    bool RemoveSupporter(SupporterAttrib supporter);
    // Lowers the item's count (refused when short unless forced); removes it at zero.
    bool ConsumeItem(InvItemData item, int amount, bool forced);

    // What starting the stage costs; a won stage pays its replay price of currency 1.
    void PayCost(StageDataTable stage);
    // 1 when the stage may start, a negative reason otherwise.
    int CheckCost(StageDataTable stage);
    // The stage being played, or null.
    StageDataTable CurrentStage { get; }
    // A null return scene keeps the one set before.
    void SetCurrentStage(StageDataTable stage, string returnScene);
    // The stage's main and additive scene names; false when it names none.
    bool GetStageScenes(StageDataTable stage, out string main, out string additive);
    void SetStageValue(long value);
    int UpdateStageTimers(int group, bool checkOnly);
    void SetGroupTime(int group, long value);
    void RecordStageResult(int stage, int finished, int elapsed, int kills, int combo, int won, int count);
    void ClearStageProgress();
    StageProgress FindStageProgress(int stage);
    void StoreStageProgress(StageProgress record);

    // The player record's values beside its lists, which the mediator fills itself.
    void SetPlayerValues(GameLoginPlayerInfoData player);
    void SetStatusValues(GamePlayerStatusData.Data status);
    // A login configuration entry that names a setting of the game data.
    void SetConfiguration(string name, string text, int value);
    // The player values of replies 11 (a, b), 12 (a, b through the 64-bit setter, c) and 25 (a, b).
    void SetReplyValues(int reply, int a, int b, int c);
    // The text and number a finished stage's reply reports.
    void SetStageReport(string text, int value);
    // The versus set-up: the player's values and versus statistics from the set-up record, then
    // per side (the player's or the opponent's) a team of empty slots filled member by member.
    void ApplyVersusRecord(GameVersusTeamData.Data record);
    void ResetVersusTeam(bool opponent, int count, string emptySlot);
    void SetVersusMember(bool opponent, int slot, string id, CharAttrib character, int[] battleStats);
    // The player's identifier (the login's first).
    string PlayerId { get; }
    // Counter 1 (A), 2 (B) or 3 (C) plus one, its timer to 0.
    void CountClaim(int counter);
}
