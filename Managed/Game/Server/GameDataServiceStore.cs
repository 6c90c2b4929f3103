using System;
using System.Collections.Generic;

// The game service's player data in the game data manager: currencies 1-6 are the counters,
// `dailyCount` is group B's gate and `stateFlags` the status word.
public class GameDataServiceStore : IGameServiceStore
{
    readonly GameDataManager m;

    public GameDataServiceStore(GameDataManager manager)
    {
        m = manager;
    }

    public int GetCounter(int kind) { return m.GetCurrency(kind); }
    public void AddCounter(int kind, int amount) { m.AddCurrency(kind, amount); }
    public void SubtractCounter(int kind, int amount) { m.SpendCurrency(kind, amount); }

    public ItemDataTable FindItem(int id) { return m.itemTables != null ? m.itemTables.LocateEntry(id) : null; }
    public DataTable FindCharacter(int id) { return m.characterTables != null ? m.characterTables.LocateEntry(id) : null; }
    public SupporterDataTable FindSupporter(int id) { return m.supporterTables != null ? m.supporterTables.LocateEntry(id) : null; }

    public void AddItems(ItemDataTable template, int count, int grade, bool notify) { m.AddItems(template, count, grade, notify); }
    public void AddItem(ItemDataTable template) { m.AddItemStacked(InvItemData.CreateCopy(template, 1, 0), true); }
    public void AddCharacter(DataTable template, int grade, int level, bool notify) { m.CreateCharacter(template, grade, level, notify); }
    public void AddSupporter(SupporterDataTable template, int grade, int count) { m.CreateSupporter(template, grade, true); }

    public string LastItemUid(ItemDataTable template)
    {
        string uid = "";
        foreach (InvItemData item in m.ItemsOfTemplate(template))
            uid = item.uid;
        return uid;
    }

    public List<int> CreditedPacks { get { return m.creditedPacks; } }
    public List<string> RedeemedCodes { get { return m.redeemedCodes; } }
    public List<int> RedeemCounts { get { return m.redeemedCodeUses; } }

    public string AnchorA { get { return m.giftAnchorA; } set { m.giftAnchorA = value; } }
    public string AnchorB { get { return m.giftAnchorB; } set { m.giftAnchorB = value; } }
    public int[] GiftAvailable { get { return m.giftAvailable; } }
    public int[] GiftClaims { get { return m.giftWeeklyClaims; } }
    public DateTime[] GiftLastClaim { get { return m.giftLastClaim; } }
    public int GroupBGate { get { return m.dailyCount; } }

    public int StatusWord { get { return m.stateFlags; } set { m.stateFlags = value; } }
    public int QuestPoints { get { return m.questPoints; } set { m.questPoints = value; } }
    public AchievementQuest GetQuest(int questId) { return m.GetQuestRecord(questId); }
    public AchievementOwnCharSupporter GetOwnership(int kind, int templateId) { return m.GetOwnershipRecord(kind, templateId); }

    public void Save() { m.Save(); }
}
