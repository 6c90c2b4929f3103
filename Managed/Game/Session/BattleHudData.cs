using System.Collections.Generic;
using VornaEngine;

// The battle HUD's view of the player state: gold is currency 1, premium currency 2 and the
// points the stored currency (3); the current stage and the run id are the session's, from the
// stage start; kills, best combo and highest hit are statistics 2, 0 and 1. The ally mode has no
// place in the player state and is kept here for the session.
public sealed class BattleHudData : IBattleHudData
{
    public const CurrencyKind GoldKind = CurrencyKind.Currency1;
    public const CurrencyKind PremiumKind = CurrencyKind.Currency2;
    public const CurrencyKind PointsKind = CurrencyKind.Stored;
    public const int BestComboStatistic = 0;
    public const int HighestHitStatistic = 1;
    public const int KillStatistic = 2;
    // The shared revive item's definition id.
    public static int ReviveItemId = 4012;
    public static bool AllyModeFlag;

    readonly GameDataManager data;

    public BattleHudData(GameDataManager data)
    {
        this.data = data;
    }

    // Over the player state's instance; null without one.
    public static IBattleHudData FromInstance()
    {
        GameDataManager m = GameDataManager.Instance;
        return m != null ? new BattleHudData(m) : null;
    }

    public GameDataManager Manager { get { return data; } }

    static GameDataSession Session { get { return SessionGameData.Current as GameDataSession; } }

    StageDataTable Stage
    {
        get
        {
            GameDataSession s = Session;
            StageDataTable stage = s != null && s.Manager == data ? s.CurrentStage : null;
            return DataTableBase.IsPresent(stage) ? stage : null;
        }
    }

    public int Gold { get { return data.GetCurrency(GoldKind); } }
    public int Premium { get { return data.GetCurrency(PremiumKind); } }
    public void SpendPremium(int amount) { data.SpendCurrency(PremiumKind, amount); }
    public void SpendGold(int amount) { data.SpendCurrency(GoldKind, amount); }
    public void Save() { data.Save(); }
    public long PlayerId { get { return data.playerId; } }

    public long RunId
    {
        get
        {
            GameDataSession s = Session;
            return s != null ? s.StageValue : 0;
        }
    }

    public int CurrentStageId { get { return Stage != null ? Stage.stageId : 0; } }
    public bool CurrentStageCleared { get { return Stage != null && data.HasStageProgress(Stage.stageId); } }
    public Transform CurrentStageTransform { get { return Stage != null ? Stage.transform : null; } }
    public int CurrentStageLevel { get { return Stage != null ? Stage.requiredPlayerLevel : 0; } }

    public void GetStageBonus(bool firstClear, out int a, out int b, out int c)
    {
        StageDataTable s = Stage;
        a = b = c = 0;
        if (s == null)
            return;
        a = firstClear ? s.firstExperience : s.repeatExperience;
        b = firstClear ? s.firstCurrency1 : s.repeatCurrency1;
        c = firstClear ? s.firstStored : s.repeatStored;
    }

    // The stage's prize list, which a paid retry rolls again.
    public bool CurrentStageHasFollowUps { get { return Stage != null && Stage.rewards != null && Stage.rewards.Length > 0; } }
    public int RetryGoldPrice { get { return Stage != null ? Stage.costCurrency1 : 0; } }
    public int RetryPremiumPrice { get { return Stage != null ? Stage.costCurrency2 : 0; } }
    public int ReviveItemsOwned { get { return data.CountItems(ReviveItemId); } }
    public int ItemCount(int itemId) { return data.CountItems(itemId); }
    public VornaEngine.Object SceneryPrefab { get { return null; } }
    public bool CounterFlag { get { return false; } }

    public IList<CharAttrib> Characters { get { return data.characters; } }
    public IList<string> Team { get { return data.teamMembers; } }
    public IList<SupporterAttrib> Supporters { get { return data.supporters; } }
    public string SupporterSelection { get { return data.teamSupporter; } }

    public AttribBonusData[] GetLevelBonuses()
    {
        return PartySetupMath.PartyBonuses(data.storeLevel);
    }

    public CharAttrib[] Allies
    {
        get { return data.allies; }
        set { data.allies = value; }
    }

    // The candidate keyed to the current stage, else with V1 set the one keyed to V2 (V1 when V2
    // is 0); only a candidate holding a character gives an ally.
    public CharAttrib ChooseDefaultAlly()
    {
        StageDataTable s = Stage;
        List<AllyCandidate> candidates = data.allyCandidates;
        if (s == null || candidates == null)
            return null;
        AllyCandidate found = candidates.Find(c => c != null && c.firstKey == s.allyKey && c.secondKey == 0);
        if (found == null && data.playerValue1 > 0)
        {
            int wanted = data.playerValue2 != 0 ? data.playerValue2 : data.playerValue1;
            found = candidates.Find(c => c != null && c.firstKey == 0 && c.secondKey == wanted);
        }
        return found != null ? found.Character : null;
    }
    public bool AllyMode { get { return AllyModeFlag; } }

    // The formation's battle items, in their slots; 0 is an empty slot.
    public int EquippedConsumableCount { get { return data.markedIds != null ? data.markedIds.Count : 0; } }
    public int EquippedConsumable(int i) { return i >= 0 && i < EquippedConsumableCount ? data.markedIds[i] : 0; }

    public InvItemData FindLastItem(int itemId)
    {
        InvItemData last = null;
        foreach (InvItemData item in data.ItemsWithTemplateId(itemId))
            last = item;
        return last;
    }

    public ItemDataTable FindItemDefinition(int itemId)
    {
        ItemDataTable t = data.itemTables != null ? data.itemTables.LocateEntry(itemId) : null;
        return DataTableBase.IsPresent(t) ? t : null;
    }

    public void ConsumeItem(InvItemData item, int amount) { data.ConsumeItem(item, amount, false); }

    // The definition's effect entries, cooldown and consumption kind.
    public IUsableItem UsableOf(InvItemData item) { return item != null ? ItemRecoveryUse.From(item.record) : null; }

    public float ItemCooldown(InvItemData item)
    {
        return item != null && DataTableBase.IsPresent(item.record) ? Mathf.Max(item.record.cooldown, 0f) : 0f;
    }

    public bool IsConsumedOnUse(InvItemData item)
    {
        return item == null || !DataTableBase.IsPresent(item.record) || item.record.consumptionKind != ItemDataTable.NotConsumedKind;
    }

    public ItemDataTable ReviveItemTemplate
    {
        get
        {
            return FindItemDefinition(ReviveItemId);
        }
    }

    public int ConsumeReviveItems(int amount)
    {
        ItemDataTable t = ReviveItemTemplate;
        return t != null ? data.ConsumeItemsOfKind(t, amount, false) : 0;
    }

    public void AddReviveItems(int count)
    {
        ItemDataTable t = ReviveItemTemplate;
        if (t != null)
            data.AddItems(t, count, 0, true);
    }

    public void CountKill() { data.UpdateStatistic(KillStatistic, 1); }
    public void RaiseBestCombo(int combo) { data.UpdateStatistic(BestComboStatistic, combo); }
    public void RaiseHighestHit(int value) { data.UpdateStatistic(HighestHitStatistic, value); }

    public void GrantExperience(int amount) { data.AddExperience(amount); }
    public void AddGold(int amount) { data.AddCurrency(GoldKind, amount); }
    public void AddPoints(int amount) { data.AddCurrency(PointsKind, amount); }

    public LoadoutSlot GrantStageReward(LoadoutSlot reward)
    {
        return data.GrantReward(Stage, reward != null ? reward.reference : null, reward != null ? reward.extra : 0);
    }

    public void RecordStageResult(int stageId, bool finished, bool won, int elapsedSeconds, int kills, int bestCombo)
    {
        StageDataTable s = Stage;
        data.RecordStageResult(stageId, finished, won, elapsedSeconds, kills, bestCombo, s != null && s.weeklyLimit > 0);
    }

    public LoadoutSlot CopyReward(RewardRecord record)
    {
        return record != null ? data.BindReward(record, null) : null;
    }

    public LoadoutSlot GrantRetryPrize()
    {
        StageDataTable s = Stage;
        StageRewardEntry pick = s != null ? StageRewardEntry.PickWeighted(StageRewardEntry.FromSlots(s.rewards)) : null;
        return pick != null ? data.GrantReward(null, pick.slot, pick.RollAmount()) : null;
    }
}
