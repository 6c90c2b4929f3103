using System;
using System.Collections.Generic;

// The player data the game service works on: counters 1-6, the definition lookups, the grant
// operations, the gift, quest, pack and code state, and the save.
public interface IGameServiceStore
{
    int GetCounter(int kind);
    void AddCounter(int kind, int amount);
    // Floors the counter at 0.
    void SubtractCounter(int kind, int amount);

    ItemDataTable FindItem(int id);
    DataTable FindCharacter(int id);
    SupporterDataTable FindSupporter(int id);

    void AddItems(ItemDataTable template, int count, int grade, bool notify);
    void AddItem(ItemDataTable template);
    void AddCharacter(DataTable template, int grade, int level, bool notify);
    void AddSupporter(SupporterDataTable template, int grade, int count);
    // The uid text of the last owned item of a template, empty when there is none.
    string LastItemUid(ItemDataTable template);

    List<int> CreditedPacks { get; }
    List<string> RedeemedCodes { get; }
    List<int> RedeemCounts { get; }

    string AnchorA { get; set; }
    string AnchorB { get; set; }
    int[] GiftAvailable { get; }
    int[] GiftClaims { get; }
    DateTime[] GiftLastClaim { get; }
    int GroupBGate { get; }

    int StatusWord { get; set; }
    int QuestPoints { get; set; }
    // The player's record of a quest (value1 progress, value2 claimed), made when missing.
    AchievementQuest GetQuest(int questId);
    // The ownership record of a character (kind 1) or supporter (kind 2) template, made when missing.
    AchievementOwnCharSupporter GetOwnership(int kind, int templateId);

    void Save();
}
