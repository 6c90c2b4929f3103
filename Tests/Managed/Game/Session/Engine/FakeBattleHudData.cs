using System.Collections.Generic;
using VornaEngine;

// The player's data as the battle HUD sees it, counting the calls that change it.
public sealed class FakeBattleHudData : IBattleHudData
{
    public readonly List<string> Calls = new List<string>();
    public readonly List<CharAttrib> Owned = new List<CharAttrib>();
    public readonly List<string> TeamIds = new List<string>();
    public readonly List<SupporterAttrib> OwnedSupporters = new List<SupporterAttrib>();
    public int gold = 1000;
    public int premium;
    public long runId = 77000000001L;
    public int stageId = 401;
    public bool cleared;
    public Transform stage;
    public int stageLevel = 10;
    public bool followUps;
    public int retryGold = 100;
    public int retryPremium = 5;
    public int reviveItems;
    public string supporterSelection = "";
    public AttribBonusData[] levelBonuses;
    public CharAttrib[] allies;
    public CharAttrib defaultAlly;
    public bool allyMode;
    public ItemDataTable reviveTemplate;
    public LoadoutSlot granted = new LoadoutSlot();
    public LoadoutSlot prize;
    public readonly List<int> Equipped = new List<int>();
    public readonly Dictionary<int, InvItemData> ItemsById = new Dictionary<int, InvItemData>();
    public IUsableItem usable;
    public float itemCooldown = 4;
    public bool consumed = true;

    public int Count(string call)
    {
        int n = 0;
        foreach (string c in Calls)
            if (c == call || c.StartsWith(call + " "))
                n++;
        return n;
    }

    public int Gold { get { return gold; } }
    public int Premium { get { return premium; } }
    public void SpendPremium(int amount) { premium -= amount; Calls.Add("premium -" + amount); }
    public void SpendGold(int amount) { gold -= amount; Calls.Add("gold -" + amount); }
    public void Save() { Calls.Add("save"); }
    public long PlayerId { get { return 5; } }
    public long RunId { get { return runId; } }
    public int CurrentStageId { get { return stageId; } }
    public bool CurrentStageCleared { get { return cleared; } }
    public Transform CurrentStageTransform { get { return stage; } }
    public int CurrentStageLevel { get { return stageLevel; } }

    public void GetStageBonus(bool firstClear, out int a, out int b, out int c)
    {
        a = firstClear ? 30 : 3;
        b = firstClear ? 20 : 2;
        c = firstClear ? 10 : 1;
    }

    public bool CurrentStageHasFollowUps { get { return followUps; } }
    public int RetryGoldPrice { get { return retryGold; } }
    public int RetryPremiumPrice { get { return retryPremium; } }
    public int ReviveItemsOwned { get { return reviveItems; } }
    public int ItemCount(int itemId)
    {
        InvItemData item;
        return ItemsById.TryGetValue(itemId, out item) ? item.count : 0;
    }
    public VornaEngine.Object SceneryPrefab { get { return null; } }
    public bool CounterFlag { get { return false; } }
    public IList<CharAttrib> Characters { get { return Owned; } }
    public IList<string> Team { get { return TeamIds; } }
    public IList<SupporterAttrib> Supporters { get { return OwnedSupporters; } }
    public string SupporterSelection { get { return supporterSelection; } }
    public AttribBonusData[] GetLevelBonuses() { return levelBonuses; }
    public CharAttrib[] Allies { get { return allies; } set { allies = value; Calls.Add("allies " + (value == null ? "none" : value.Length.ToString())); } }
    public CharAttrib ChooseDefaultAlly() { return defaultAlly; }
    public bool AllyMode { get { return allyMode; } }
    public int EquippedConsumableCount { get { return Equipped.Count; } }
    public int EquippedConsumable(int i) { return Equipped[i]; }

    public InvItemData FindLastItem(int itemId)
    {
        InvItemData item;
        return ItemsById.TryGetValue(itemId, out item) && item.count > 0 ? item : null;
    }

    public void ConsumeItem(InvItemData item, int amount) { item.count -= amount; Calls.Add("consume " + amount); }
    public IUsableItem UsableOf(InvItemData item) { return usable; }
    public float ItemCooldown(InvItemData item) { return itemCooldown; }
    public bool IsConsumedOnUse(InvItemData item) { return consumed; }
    public ItemDataTable ReviveItemTemplate { get { return reviveTemplate; } }
    public readonly Dictionary<int, ItemDataTable> Definitions = new Dictionary<int, ItemDataTable>();

    public ItemDataTable FindItemDefinition(int itemId)
    {
        ItemDataTable d;
        return Definitions.TryGetValue(itemId, out d) ? d : null;
    }
    public int ConsumeReviveItems(int amount) { reviveItems -= amount; return amount; }
    public void AddReviveItems(int count) { reviveItems += count; }
    public void CountKill() { Calls.Add("kill"); }
    public void RaiseBestCombo(int combo) { Calls.Add("best combo " + combo); }
    public void RaiseHighestHit(int value) { Calls.Add("highest " + value); }
    public void GrantExperience(int amount) { Calls.Add("experience " + amount); }
    public void AddGold(int amount) { Calls.Add("add gold " + amount); }
    public void AddPoints(int amount) { Calls.Add("points " + amount); }
    public LoadoutSlot GrantStageReward(LoadoutSlot reward) { Calls.Add("grant"); return granted; }

    public void RecordStageResult(int stage, bool finished, bool won, int elapsedSeconds, int kills, int bestCombo)
    {
        Calls.Add("record " + stage + " " + finished + " " + won + " " + elapsedSeconds + " " + kills + " " + bestCombo);
    }

    public LoadoutSlot CopyReward(RewardRecord record) { Calls.Add("copy"); return new LoadoutSlot { extra = record.count }; }
    public LoadoutSlot GrantRetryPrize() { Calls.Add("retry prize"); return prize; }
}
