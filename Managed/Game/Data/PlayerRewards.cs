using System;
using Object = VornaEngine.Object;

// Rewards: a stage's reward sets, a reward slot's grant, and from descriptions the record a
// description names and the owned records it binds.
public class PlayerRewards
{
    readonly GameDataManager player;

    public PlayerRewards(GameDataManager player)
    {
        this.player = player;
    }

    // A uid text names a record unless it is empty or the none-text.
    public static bool IsGiven(string uid)
    {
        return !string.IsNullOrEmpty(uid) && uid != SaveFormat.FalseWord;
    }

    public RewardSlot ResolveReward(IRewardDescription description)
    {
        RewardSlot slot = new RewardSlot();
        slot.kind = description.CurrencyKind;
        if (slot.Currency != CurrencyKind.None)
            return slot;
        int id = description.TemplateId;
        if (IsGiven(description.ItemUid))
            slot.item = player.itemTables != null ? player.itemTables.LocateEntry(id) : null;
        else if (IsGiven(description.CharacterUid))
            slot.unit = player.characterTables != null ? player.characterTables.LocateEntry(id) : null;
        else if (IsGiven(description.SupporterUid))
            slot.unit = player.supporterTables != null ? player.supporterTables.LocateEntry(id) : null;
        return slot;
    }

    static bool IsCurrencyKind(int kind)
    {
        return kind >= (int)CurrencyKind.Currency1 && kind <= (int)CurrencyKind.Experience;
    }

    public LoadoutSlot BindReward(IRewardDescription description, RewardSlot slot)
    {
        LoadoutSlot bound = new LoadoutSlot();
        bound.reference = slot ?? ResolveReward(description);
        bound.extra = description.Count;
        if (!IsCurrencyKind(bound.reference.kind))
        {
            bound.item = IsGiven(description.ItemUid) ? player.FindItem(description.ItemUid) : null;
            bound.character = IsGiven(description.CharacterUid) ? player.FindCharacter(description.CharacterUid) : null;
            bound.supporter = IsGiven(description.SupporterUid) ? player.FindSupporter(description.SupporterUid) : null;
        }
        return bound;
    }

    static int RaiseCapped(int value, int amount, int cap)
    {
        return value >= cap ? value : Math.Min(value + amount, cap);
    }

    void AddRewardSet(int stored, int newStoreLevel, int exp, int c1, int c2, int pA, int pB)
    {
        player.AddCurrency(CurrencyKind.Stored, stored);
        if (newStoreLevel > player.storeLevel)
            player.storeLevel = newStoreLevel;
        player.AddExperience(exp);
        player.currency1 += c1;
        player.currency2 += c2;
        player.pointsA = RaiseCapped(player.pointsA, pA, player.GetPointsACap());
        player.pointsB = RaiseCapped(player.pointsB, pB, player.GetPointsBCap());
    }

    // The stage's first-clear set (before its first won run) or its repeat set, then the slot's reward.
    public LoadoutSlot GrantReward(StageDataTable entry, RewardSlot slot, int count)
    {
        if (entry != null)
        {
            if (!player.HasStageProgress(entry.stageId))
                AddRewardSet(entry.firstStored, entry.firstStoreLevel, entry.firstExperience, entry.firstCurrency1,
                    entry.firstCurrency2, entry.firstPointsA, entry.firstPointsB);
            else
                AddRewardSet(entry.repeatStored, int.MinValue, entry.repeatExperience, entry.repeatCurrency1,
                    entry.repeatCurrency2, entry.repeatPointsA, entry.repeatPointsB);
        }
        if (slot == null)
            return null;
        LoadoutSlot result = new LoadoutSlot();
        result.reference = slot;
        result.extra = count;
        if (slot.Currency != CurrencyKind.None)
            player.AddCurrency(slot.kind, count);
        else if (DataTableBase.IsPresent(slot.item))
        {
            if (PlayerInventory.IsUnique(slot.item))
            {
                InvItemData item = InvItemData.CreateCopy(slot.item, 1, count);
                if (player.AddItemInstance(item, true))
                    result.item = item;
                else
                    Object.Destroy(item);
            }
            else
                player.AddItems(slot.item, count, 0, true);
        }
        else if (DataTableBase.IsPresent(slot.unit))
        {
            if (slot.unit is DataTable)
                result.character = player.CreateCharacter((DataTable)slot.unit, count, 1, false);
            else if (slot.unit is SupporterDataTable)
                result.supporter = player.CreateSupporter((SupporterDataTable)slot.unit, count, false);
        }
        return result;
    }

    public void ApplyEntryRewards(StageDataTable entry)
    {
        AddRewardSet(entry.thirdStored, int.MinValue, entry.thirdExperience, entry.thirdCurrency1,
            entry.thirdCurrency2, entry.thirdPointsA, entry.thirdPointsB);
    }
}
